#include <array>
#include <string>

#include <gtest/gtest.h>

#include "platform/tween/Ease.h"

namespace {

using platform::Ease;

struct EaseCase {
    Ease ease;
    const char* name;
    std::array<double, 5> expected;  // at 0, 0.25, 0.5, 0.75 and 1, from the published formulas
};

class EaseTest : public testing::TestWithParam<EaseCase> {};

TEST_P(EaseTest, MatchesThePublishedFormulaAtFixedPoints) {
    const EaseCase& c = GetParam();
    const std::array<double, 5> at{0.0, 0.25, 0.5, 0.75, 1.0};
    for (std::size_t i = 0; i < at.size(); ++i)
        EXPECT_NEAR(platform::Evaluate(c.ease, at[i]), c.expected[i], 1e-7) << c.name << " at t=" << at[i];
}

INSTANTIATE_TEST_SUITE_P(
    AllEases, EaseTest,
    testing::Values(EaseCase{Ease::Linear, "Linear", {0, 0.25, 0.5, 0.75, 1}},
                    EaseCase{Ease::InSine, "InSine", {0, 0.0761204675, 0.292893219, 0.617316568, 1}},
                    EaseCase{Ease::OutSine, "OutSine", {0, 0.382683432, 0.707106781, 0.923879533, 1}},
                    EaseCase{Ease::InOutSine, "InOutSine", {0, 0.146446609, 0.5, 0.853553391, 1}},
                    EaseCase{Ease::InQuad, "InQuad", {0, 0.0625, 0.25, 0.5625, 1}},
                    EaseCase{Ease::OutQuad, "OutQuad", {0, 0.4375, 0.75, 0.9375, 1}},
                    EaseCase{Ease::InOutQuad, "InOutQuad", {0, 0.125, 0.5, 0.875, 1}},
                    EaseCase{Ease::InCubic, "InCubic", {0, 0.015625, 0.125, 0.421875, 1}},
                    EaseCase{Ease::OutCubic, "OutCubic", {0, 0.578125, 0.875, 0.984375, 1}},
                    EaseCase{Ease::InOutCubic, "InOutCubic", {0, 0.0625, 0.5, 0.9375, 1}},
                    EaseCase{Ease::InQuart, "InQuart", {0, 0.00390625, 0.0625, 0.31640625, 1}},
                    EaseCase{Ease::OutQuart, "OutQuart", {0, 0.68359375, 0.9375, 0.99609375, 1}},
                    EaseCase{Ease::InOutQuart, "InOutQuart", {0, 0.03125, 0.5, 0.96875, 1}},
                    EaseCase{Ease::InQuint, "InQuint", {0, 0.0009765625, 0.03125, 0.237304688, 1}},
                    EaseCase{Ease::OutQuint, "OutQuint", {0, 0.762695312, 0.96875, 0.999023438, 1}},
                    EaseCase{Ease::InOutQuint, "InOutQuint", {0, 0.015625, 0.5, 0.984375, 1}},
                    EaseCase{Ease::InExpo, "InExpo", {0, 0.00552427173, 0.03125, 0.176776695, 1}},
                    EaseCase{Ease::OutExpo, "OutExpo", {0, 0.823223305, 0.96875, 0.994475728, 1}},
                    EaseCase{Ease::InOutExpo, "InOutExpo", {0, 0.015625, 0.5, 0.984375, 1}},
                    EaseCase{Ease::InCirc, "InCirc", {0, 0.0317541634, 0.133974596, 0.338562172, 1}},
                    EaseCase{Ease::OutCirc, "OutCirc", {0, 0.661437828, 0.866025404, 0.968245837, 1}},
                    EaseCase{Ease::InOutCirc, "InOutCirc", {0, 0.0669872981, 0.5, 0.933012702, 1}},
                    EaseCase{Ease::InBack, "InBack", {0, -0.0641365625, -0.0876975, 0.182590312, 1}},
                    EaseCase{Ease::OutBack, "OutBack", {0, 0.817409688, 1.0876975, 1.06413656, 1}},
                    EaseCase{Ease::InOutBack, "InOutBack", {0, -0.0996818437, 0.5, 1.09968184, 1}},
                    EaseCase{Ease::InElastic, "InElastic", {0, -0.00552427173, -0.015625, 0.0883883476, 1}},
                    EaseCase{Ease::OutElastic, "OutElastic", {0, 0.911611652, 1.015625, 1.00552427, 1}},
                    EaseCase{Ease::InOutElastic, "InOutElastic", {0, 0.0119694444, 0.5, 0.988030556, 1}},
                    EaseCase{Ease::InBounce, "InBounce", {0, 0.02734375, 0.234375, 0.52734375, 1}},
                    EaseCase{Ease::OutBounce, "OutBounce", {0, 0.47265625, 0.765625, 0.97265625, 1}},
                    EaseCase{Ease::InOutBounce, "InOutBounce", {0, 0.1171875, 0.5, 0.8828125, 1}}),
    [](const testing::TestParamInfo<EaseCase>& info) { return std::string(info.param.name); });

struct ParameterCase {
    const char* name;
    Ease ease;
    double t;
    double overshootOrAmplitude;
    double period;
    double expected;  // from the published formulas with these parameters
};

TEST(EaseParameters, OvershootAmplitudeAndPeriodShapeTheirEases) {
    const ParameterCase cases[] = {
        {"a back ease without overshoot is a cubic", Ease::InBack, 0.5, 0.0, 0.0, 0.125},
        {"more overshoot swings further", Ease::OutBack, 0.5, 2.0, 0.0, 1.125},
        {"a longer period swings more slowly", Ease::OutElastic, 0.25, 1.0, 0.6, 1.15309310892},
        {"a larger amplitude swings further", Ease::OutElastic, 0.25, 2.0, 0.6, 1.30618621785},
        {"an amplitude below one counts as one", Ease::OutElastic, 0.25, 0.5, 0.6, 1.15309310892},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(platform::Evaluate(c.ease, c.t, c.overshootOrAmplitude, c.period), c.expected, 1e-9)
            << c.name;
}

TEST(EaseParameters, ACustomCurveReplacesTheEase) {
    platform::EaseSpec curve;
    curve.custom = [](float t) { return t * t * t; };
    EXPECT_NEAR(curve.Evaluate(0.5), 0.125, 1e-7);
}

}  // namespace
