/*
 * Checks the camera path's curve against values worked out by hand, and the rules for its stored
 * samples. Position n on the curve is point n, so five points span 0 to 4. Changing the points has
 * no effect on a curve already built until RefreshPathBeizer is called.
 */
#include "shell/camera/VirtualCameraPath.h"
#include "support/Near.h"

namespace Zulmar
{
namespace
{

using namespace Engine;
using Testing::Near;

TEST(CameraPaths, TheCurveIsTheNaturalCubicSpline)
{
    VirtualCameraPath path;
    path.points = {{{0, 0, 0}}, {{4, 1, 3}}, {{5, -2, 9}}, {{11, 0, 7}}, {{12, 6, -1}}};
    path.RefreshPathBeizer();

    // Solved for the second derivatives, in exact fractions.
    const std::pair<float, Vector3> cases[] = {{0.25f, {1.29297f, 0.56808f, 0.45285f}},
                                               {1.5f, {4.21875f, -0.52679f, 6.30134f}},
                                               {2.75f, {9.60547f, -1.04576f, 8.30776f}},
                                               {3.5f, {12.15625f, 2.75893f, 3.3683f}},
                                               {4, {12, 6, -1}},
                                               {1e30f, {12, 6, -1}},
                                               {-1, {}},
                                               {NAN, {}}};
    // Also asks for positions off the path, among them 1e30, which fits no integer index, and NAN,
    // for which every ordering comparison is false.
    for (const auto& [pos, expected] : cases)
        EXPECT_TRUE(Near(path.PathBeizer()->EvaluatePosition(pos), expected, 2e-5f)) << pos;
}

TEST(CameraPaths, ShortPathsGiveAllTheirSamplesWhichStayUntilARefresh)
{
    VirtualCameraPath path;
    EXPECT_FALSE(path.PathBeizer());
    // Builds and stores the samples of the empty path, so the point set next does not show before
    // the refresh.
    path.PathBeizerPoints();
    path.points = {{{1, 2, 3}}};
    EXPECT_EQ(path.PathBeizerPoints(), std::vector(51, Vector3()));
    // The highest position is the number of points less one, here still 0 - 1.
    EXPECT_EQ(path.PathBeizer()->MaxPos(), -1);
    path.RefreshPathBeizer();
    EXPECT_EQ(path.PathBeizerPoints(), std::vector(51, Vector3(1, 2, 3)));

    path.points = {{{0, 0, 0}}, {{10, 0, 0}}};
    path.RefreshPathBeizer();
    EXPECT_NEAR(path.PathBeizerPoints()[25].x, 4.99996f, 5e-6f);
    EXPECT_EQ(path.PathBeizerPoints()[50], Vector3(10, 0, 0));

    path.points.push_back({{10, 0, 10}});
    path.RefreshPathBeizer();
    // In x the values 0, 10, 10 give a second derivative of -15 at the middle point, so halfway
    // the curve is at 5 + 15/16 = 5.9375; z has +15 and dips to -0.9375.
    EXPECT_TRUE(Near(path.PathBeizer()->EvaluatePosition(0.5f), {5.9375f, 0, -0.9375f}));
}

} // namespace
} // namespace Zulmar
