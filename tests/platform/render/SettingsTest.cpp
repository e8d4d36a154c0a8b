#include <gtest/gtest.h>

#include "platform/core/SystemInfo.h"
#include "platform/render/Cursor.h"
#include "platform/render/Light.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderTexture.h"
#include "support/EngineTest.h"

namespace vg::test {
namespace {

using SettingsTest = EngineTest;

TEST_F(SettingsTest, AQualityLevelBringsItsOwnShadowAndAntiAliasingValues) {
  struct Case {
    int level;
    ShadowResolution shadow;
    int antiAliasing;
  };
  const Case cases[] = {{4, ShadowResolution::VeryHigh, 8},
                        {3, ShadowResolution::High, 2},
                        {2, ShadowResolution::Medium, 0},
                        {1, ShadowResolution::Low, 0},
                        {0, ShadowResolution::Low, 0}};
  for (const Case& c : cases) {
    QualitySettings::SetQualityLevel(c.level);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), c.level);
    EXPECT_EQ(QualitySettings::shadowResolution(), c.shadow) << c.level;
    EXPECT_EQ(QualitySettings::antiAliasing(), c.antiAliasing) << c.level;
  }
  EXPECT_EQ(QualitySettings::shadows(), ShadowQuality::Disable);
  EXPECT_EQ(QualitySettings::names().size(), 5u);

  QualitySettings::SetShadowResolution(ShadowResolution::High);
  QualitySettings::SetAntiAliasing(4);
  QualitySettings::SetVSyncCount(1);
  EXPECT_EQ(ShadowResolutionName(QualitySettings::shadowResolution()), "High");
  EXPECT_EQ(ShadowResolutionName(ShadowResolution::VeryHigh), "VeryHigh");

  // Values outside the settings' ranges change nothing.
  QualitySettings::SetQualityLevel(5);
  QualitySettings::SetQualityLevel(-1);
  QualitySettings::SetShadowResolution(static_cast<ShadowResolution>(4));
  QualitySettings::SetAntiAliasing(1);
  QualitySettings::SetVSyncCount(5);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
  EXPECT_EQ(QualitySettings::shadowResolution(), ShadowResolution::High);
  EXPECT_EQ(QualitySettings::antiAliasing(), 4);
  EXPECT_EQ(QualitySettings::vSyncCount(), 1);
  EXPECT_EQ(log().Count(LogLevel::Warning), 5);
}

TEST_F(SettingsTest, GlobalSettingsKeepTheLastWriteUntilTheNextEngine) {
  RenderSettings::SetFog(true);
  RenderSettings::SetFogMode(FogMode::Linear);
  RenderSettings::SetFogStartDistance(-10.0f);
  RenderSettings::SetFogEndDistance(300.0f);
  RenderSettings::SetAmbientMode(AmbientMode::Flat);
  Cursor::SetVisible(false);
  Cursor::SetLockState(CursorLockMode::Locked);
  QualitySettings::SetQualityLevel(1);
  SystemInfo::SetSupportsRenderTextureFormat(RenderTextureFormat::ARGBHalf, false);
  EXPECT_EQ(RenderSettings::fogStartDistance(), -10.0f);
  EXPECT_FALSE(SystemInfo::SupportsRenderTextureFormat(RenderTextureFormat::ARGBHalf));
  EXPECT_TRUE(SystemInfo::SupportsRenderTextureFormat(RenderTextureFormat::Depth));

  Restart();
  EXPECT_FALSE(RenderSettings::fog());
  EXPECT_EQ(RenderSettings::fogMode(), FogMode::ExponentialSquared);
  EXPECT_EQ(RenderSettings::ambientMode(), AmbientMode::Skybox);
  EXPECT_TRUE(Cursor::visible());
  EXPECT_EQ(Cursor::lockState(), CursorLockMode::None);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 4);
  EXPECT_TRUE(SystemInfo::SupportsRenderTextureFormat(RenderTextureFormat::ARGBHalf));
}

TEST_F(SettingsTest, ALightCannotBeGivenANegativeIntensity) {
  Ref<Light> light = Spawn<Light>("Sun");
  light->SetIntensity(1.8f);
  EXPECT_EQ(light->intensity(), 1.8f);
  light->SetIntensity(-0.5f);
  EXPECT_EQ(light->intensity(), 0.0f);
}

}  // namespace
}  // namespace vg::test
