#include "camera/rails/CameraRailPath.h"

#include "camera/rails/CameraRailControlPoint.h"
#include "camera/rails/CameraRailDelayList.h"
#include "camera/rails/CameraRailEventList.h"
#include "camera/rails/CameraRailFovList.h"
#include "camera/rails/CameraRailOrientationList.h"
#include "camera/rails/CameraRailPalette.h"
#include "camera/rails/CameraRailSpeedList.h"
#include "camera/rails/CameraRailTiltList.h"
#include "platform/core/Core.h"

namespace vg {

void CameraRailBounds::Reflect(ClassBuilder<CameraRailBounds>& c) {
  c.Field("minX", &CameraRailBounds::minX);
  c.Field("minY", &CameraRailBounds::minY);
  c.Field("minZ", &CameraRailBounds::minZ);
  c.Field("maxX", &CameraRailBounds::maxX);
  c.Field("maxY", &CameraRailBounds::maxY);
  c.Field("maxZ", &CameraRailBounds::maxZ);
}

CameraRailPath::CameraRailPath()
    : displayPathColour(CameraRailPalette::At(9)),
      displayHandleColour(CameraRailPalette::At(4)),
      displayStartColour(CameraRailPalette::At(0)),
      displayEndColour(CameraRailPalette::At(1)),
      displayKeyColour(CameraRailPalette::At(7)) {}

void CameraRailPath::Reflect(ClassBuilder<CameraRailPath>& c) {
  c.Field("dataVersion", &CameraRailPath::dataVersion);
  c.Field("controlPoints", &CameraRailPath::controlPoints);
  c.Field("interpolation", &CameraRailPath::m_interpolation);
  c.Field("initialised", &CameraRailPath::initialised);
  c.Field("totalArcLength", &CameraRailPath::m_totalArcLength);
  c.Field("storedArcLengths", &CameraRailPath::storedArcLengths);
  c.Field("storedCumulativeLengths", &CameraRailPath::storedCumulativeLengths);
  c.Field("storedPoints", &CameraRailPath::m_storedPoints);
  c.Field("storedParameters", &CameraRailPath::storedParameters);
  c.Field("storedPointResolution", &CameraRailPath::m_storedPointResolution);
  c.Field("storedValueCount", &CameraRailPath::m_storedValueCount);
  c.Field("storedDirections", &CameraRailPath::storedDirections);
  c.Field("directionSampleOffset", &CameraRailPath::m_directionSampleOffset);
  c.Field("reservedTable1", &CameraRailPath::m_reservedTable1);
  c.Field("reservedTable2", &CameraRailPath::m_reservedTable2);
  c.Field("orientationList", &CameraRailPath::m_orientationList);
  c.Field("fovList", &CameraRailPath::m_fovList);
  c.Field("tiltList", &CameraRailPath::m_tiltList);
  c.Field("speedList", &CameraRailPath::m_speedList);
  c.Field("eventList", &CameraRailPath::m_eventList);
  c.Field("delayList", &CameraRailPath::m_delayList);
  c.Field("addOrientationKeys", &CameraRailPath::addOrientationKeys);
  c.Field("loop", &CameraRailPath::m_loop);
  c.Field("normalised", &CameraRailPath::m_normalised);
  c.Field("reservedBounds", &CameraRailPath::m_reservedBounds);
  c.Field("hermiteTension", &CameraRailPath::hermiteTension);
  c.Field("hermiteBias", &CameraRailPath::hermiteBias);
  c.Field("displayCamera", &CameraRailPath::displayCamera);
  c.Field("displayMode", &CameraRailPath::displayMode);
  c.Field("displayLayer", &CameraRailPath::displayLayer);
  c.Field("displayFlags", &CameraRailPath::displayFlags);
  c.Field("displayRatio", &CameraRailPath::m_displayRatio);
  c.Field("displayResolution", &CameraRailPath::m_displayResolution);
  c.Field("displayDistance", &CameraRailPath::displayDistance);
  c.Field("displaySize", &CameraRailPath::m_displaySize);
  c.Field("displayTexture", &CameraRailPath::displayTexture);
  c.Field("displayStyle", &CameraRailPath::displayStyle);
  c.Field("displayHighlightColour", &CameraRailPath::displayHighlightColour);
  c.Field("displayMaterial", &CameraRailPath::displayMaterial);
  c.Field("nextPath", &CameraRailPath::m_nextPath);
  c.Field("continueIntoNextPath", &CameraRailPath::m_continueIntoNextPath);
  c.Field("displayPath", &CameraRailPath::displayPath);
  c.Field("displayPathColour", &CameraRailPath::displayPathColour);
  c.Field("displayHandleColour", &CameraRailPath::displayHandleColour);
  c.Field("displayStartColour", &CameraRailPath::displayStartColour);
  c.Field("displayEndColour", &CameraRailPath::displayEndColour);
  c.Field("displaySelectedColour", &CameraRailPath::displaySelectedColour);
  c.Field("displayKeyStyle", &CameraRailPath::displayKeyStyle);
  c.Field("displayHandleSize", &CameraRailPath::displayHandleSize);
  c.Field("displayKeyColour", &CameraRailPath::displayKeyColour);
  c.Field("autoResolution", &CameraRailPath::autoResolution);
  c.Field("displayPoints", &CameraRailPath::displayPoints);
  c.Field("displayHandles", &CameraRailPath::displayHandles);
  c.Field("displayKeys", &CameraRailPath::displayKeys);
}

void CameraRailPath::Awake() { Initialise(); }

void CameraRailPath::OnEnable() {
  CheckVersion();
  Refresh();
}

}  // namespace vg
