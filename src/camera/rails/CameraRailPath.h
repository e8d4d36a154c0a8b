#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Event.h"
#include "platform/core/MonoBehaviour.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"

namespace vg {

template <class T>
class ClassBuilder;
class CameraRailControlPoint;
class CameraRailDelay;
class CameraRailDelayList;
class CameraRailEventList;
class CameraRailFovList;
class CameraRailOrientationList;
class CameraRailPoint;
class CameraRailSpeedList;
class CameraRailTiltList;

// The handlers of the rail's change events, by what they receive.
using CameraRailPathHandler1 = std::function<void(float)>;
using CameraRailPathHandler2 = std::function<void(float)>;
using CameraRailPathHandler3 = std::function<void()>;
using CameraRailPathHandler4 = std::function<void(CameraRailControlPoint&)>;
using CameraRailPathHandler5 = std::function<void(CameraRailControlPoint&)>;
using CameraRailPathHandler6 = std::function<void()>;

// Six floats kept with the rail and handed out whole; nothing here writes them.
struct CameraRailBounds {
  static void Reflect(ClassBuilder<CameraRailBounds>& c);
  float minX = 0.0f, minY = 0.0f, minZ = 0.0f, maxX = 0.0f, maxY = 0.0f, maxZ = 0.0f;
};

// One camera rail: control points on this object joined by curves, and tables that sample the whole
// rail at even steps of length. Two positions along a rail:
//   percentage p   0 at the first point, 1 at the end; even in length while `normalised` is set
//   parameter u    0 to 1 with an equal share 1/CurveCount per curve, whatever its length
// PercentageToParameter turns p into u through the tables. The tables are rebuilt by every structural
// change and, outside play mode, when the rail is enabled; in play the game only reads them.
//
// Start-up: Awake runs Initialise (lists bound; the default four points once per component), OnEnable
// runs CheckVersion and then Refresh.
class CameraRailPath : public MonoBehaviour {
 public:
  enum class CameraRailInterpolation { Linear = 0, SmoothStep = 1, CatmullRom = 2, Hermite = 3, Bezier = 4 };

  static constexpr float currentVersion = 3.54f;
  // Rebuild limits: a stretched rail must not plan an endless table.
  static constexpr int kMaximumTableEntries = 100000;
  static constexpr float kDefaultResolution = 0.1f;

  CameraRailPath();
  static void Reflect(ClassBuilder<CameraRailPath>& c);
  void Awake() override;
  void OnEnable() override;

  // --- counts and points (CameraRailPathQueries.cpp) ---
  int ControlPointCount() const { return static_cast<int>(controlPoints.size()); }
  int CurveCount() const;
  int RealPointCount() const;
  bool IsChained() const;
  Ref<CameraRailControlPoint> GetControlPoint(int index) const;
  Ref<CameraRailControlPoint> GetControlPointWrapped(int index) const;
  int WrapPointIndex(int index) const;
  int WrapCurveIndex(int index) const;
  int IndexOf(const CameraRailControlPoint* point) const;
  float GetPercentageOfPoint(const CameraRailControlPoint* point) const;
  float GetPercentageOfIndex(int index) const;

  // --- sampling (CameraRailPathQueries.cpp) ---
  Vector3 GetPathPosition(float value, bool isParameter = false) const;
  float GetNearestPercentage(Vector3 position, bool isParameter = false, int passes = 4) const;
  // Refines from a guess instead of sampling the whole rail first.
  float GetNearestPercentage(float start, Vector3 position, bool isParameter = false, int passes = 4) const;

  // --- tables (CameraRailPathTables.cpp) ---
  float PercentageToParameter(float p) const;
  float ParameterToPercentage(float u) const;
  float GetCurvePercentage(float f) const;
  Vector3 GetPathDirection(float p) const;
  Vector3 GetPathDirection(float p, bool /*unused*/) const { return GetPathDirection(p); }
  void RecalculateStoredValues();

  // --- keyed values and index helpers (CameraRailPathKeys.cpp) ---
  Quaternion GetPathOrientation(float value, bool isParameter = false) const;
  float GetPathFov(float p) const;
  float GetPathOrthographicSize(float p) const;
  float GetPathTilt(float p) const;
  float GetPathSpeed(float p) const;
  float GetPathEase(float p) const;
  bool CheckEvents(float p);
  int GetControlPointIndex(float p) const;
  int GetPointIndexBefore(float p, bool map) const;
  int GetPointIndexAfter(float p, bool map) const;
  int GetPointIndexAt(float p) const;
  int GetStoredIndex(float p) const;
  int GetNearestStoredIndex(float p) const;
  float GetStoredArcLength(int index) const;
  float GetCurveFraction(const CameraRailControlPoint* a, const CameraRailControlPoint* b, float p) const;
  float GetKeyFraction(const CameraRailPoint& a, const CameraRailPoint& b, float p) const;
  float UpdatePointFraction(CameraRailPoint& key) const;
  float GetPercentageBetween(const CameraRailControlPoint* a, const CameraRailControlPoint* b, float t) const;
  float LerpPercentage(float a, float b, float t) const;
  float GetEaseInStart(const CameraRailDelay& key) const;
  float GetEaseOutEnd(const CameraRailDelay& key) const;

  // --- editing, setters and start-up (CameraRailPathEditing.cpp) ---
  Ref<CameraRailControlPoint> AddPoint(Vector3 position);
  void AddPoint(const Ref<CameraRailControlPoint>& point);
  // An index outside 0..n is refused with an error.
  void InsertPoint(const Ref<CameraRailControlPoint>& point, int index);
  Ref<CameraRailControlPoint> InsertPoint(int index);
  // A point that is missing or not on this rail changes nothing.
  void RemovePoint(const Ref<CameraRailControlPoint>& point);
  void RemovePoint(int index);
  bool RemovePoint(std::string_view name);
  void RemovePoint(Vector3 position);
  void ClearPoints();
  void ClearPointsSilently();
  void Initialise();
  void InitialiseLists();
  void CheckVersion();
  void Refresh();

  bool loop() const { return m_loop; }
  void SetLoop(bool value);
  CameraRailInterpolation interpolation() const { return m_interpolation; }
  void SetInterpolation(CameraRailInterpolation value);
  bool continueIntoNextPath() const { return m_continueIntoNextPath; }
  void SetContinueIntoNextPath(bool value);
  const Ref<CameraRailPath>& nextPath() const { return m_nextPath; }
  void SetNextPath(const Ref<CameraRailPath>& value);
  bool normalised() const { return m_normalised; }
  void SetNormalised(bool value) { m_normalised = value; }
  float storedPointResolution() const { return m_storedPointResolution; }
  void SetStoredPointResolution(float value);
  float directionSampleOffset() const { return m_directionSampleOffset; }
  void SetDirectionSampleOffset(float value) { m_directionSampleOffset = value; }
  float displayRatio() const { return m_displayRatio; }
  void SetDisplayRatio(float value);
  int displayResolution() const { return m_displayResolution; }
  void SetDisplayResolution(int value);
  int displaySize() const { return m_displaySize; }
  void SetDisplaySize(int value);

  float totalArcLength() const { return m_totalArcLength; }
  int storedValueCount() const { return m_storedValueCount; }
  const std::vector<Vector3>& storedPoints() const { return m_storedPoints; }
  const CameraRailBounds& reservedBounds() const { return m_reservedBounds; }
  const Ref<Object>& reservedTable1() const { return m_reservedTable1; }
  const Ref<Object>& reservedTable2() const { return m_reservedTable2; }
  const Ref<CameraRailOrientationList>& orientationList() const { return m_orientationList; }
  const Ref<CameraRailFovList>& fovList() const { return m_fovList; }
  const Ref<CameraRailTiltList>& tiltList() const { return m_tiltList; }
  const Ref<CameraRailSpeedList>& speedList() const { return m_speedList; }
  const Ref<CameraRailEventList>& eventList() const { return m_eventList; }
  const Ref<CameraRailDelayList>& delayList() const { return m_delayList; }

  // Stored settings the rail reads itself.
  float dataVersion = currentVersion;
  std::vector<Ref<CameraRailControlPoint>> controlPoints;
  bool initialised = false;
  std::vector<float> storedArcLengths;
  std::vector<float> storedCumulativeLengths;
  std::vector<float> storedParameters;
  std::vector<Vector3> storedDirections;
  bool addOrientationKeys = true;
  float hermiteTension = 0.0f;
  float hermiteBias = 0.0f;
  bool autoResolution = true;

  // Editor display settings: kept with the scene, no effect in play.
  Ref<Object> displayCamera;
  int displayMode = 0;
  int displayLayer = 0;
  int displayFlags = 0;
  float displayDistance = 1000.0f;
  Ref<Object> displayTexture;
  int displayStyle = 0;
  Color displayHighlightColour{1.0f, 0.0f, 1.0f, 1.0f};
  Ref<Object> displayMaterial;
  bool displayPath = true;
  Color displayPathColour;
  Color displayHandleColour;
  Color displayStartColour;
  Color displayEndColour;
  Color displaySelectedColour{1.0f, 1.0f, 1.0f, 1.0f};
  int displayKeyStyle = 0;
  float displayHandleSize = 2.5f;
  Color displayKeyColour;
  bool displayPoints = true;
  bool displayHandles = true;
  bool displayKeys = true;

  Event<> Recalculated{"CameraRailPath.Recalculated"};
  Event<CameraRailControlPoint&> ControlPointAdded{"CameraRailPath.ControlPointAdded"};
  Event<CameraRailControlPoint&> ControlPointRemoving{"CameraRailPath.ControlPointRemoving"};
  Event<float> FirstControlPointRemoved{"CameraRailPath.FirstControlPointRemoved"};
  Event<float> LastControlPointRemoved{"CameraRailPath.LastControlPointRemoved"};
  Event<> ControlPointsCleared{"CameraRailPath.ControlPointsCleared"};

 private:
  Ref<CameraRailControlPoint> NewControlPoint();
  Vector3 SampleWorld(float u) const { return GetPathPosition(u, true); }
  float WrapParameter(float x) const;
  // Table entries that can be read: the stored count, unless an array holds fewer.
  int ReadableEntries(std::size_t arraySize) const;

  CameraRailInterpolation m_interpolation = CameraRailInterpolation::Bezier;
  float m_totalArcLength = 0.0f;
  std::vector<Vector3> m_storedPoints;
  float m_storedPointResolution = kDefaultResolution;
  int m_storedValueCount = 0;
  float m_directionSampleOffset = 0.05f;
  Ref<Object> m_reservedTable1;
  Ref<Object> m_reservedTable2;
  Ref<CameraRailOrientationList> m_orientationList;
  Ref<CameraRailFovList> m_fovList;
  Ref<CameraRailTiltList> m_tiltList;
  Ref<CameraRailSpeedList> m_speedList;
  Ref<CameraRailEventList> m_eventList;
  Ref<CameraRailDelayList> m_delayList;
  bool m_loop = false;
  bool m_normalised = true;
  CameraRailBounds m_reservedBounds;
  float m_displayRatio = 16.0f / 9.0f;
  int m_displayResolution = 800;
  int m_displaySize = 225;
  Ref<CameraRailPath> m_nextPath;
  bool m_continueIntoNextPath = false;
};

}  // namespace vg
