// The curve views: where a segment's point lies (inversion, whole steps,
// linked chains), how it is drawn (pieces, thickness), what a change redraws,
// the refused division counts, and the smooth curve's segments and control
// points.

#include "tests/kit/runtime/RuntimeSupport.h"
#include "tests/kit/views/ViewsTestSupport.h"

#include "nonmenu/curves/CubicBezier.h"
#include "nonmenu/curves/LinearBezier.h"
#include "nonmenu/curves/SmoothCurve.h"
#include "nonmenu/curves/SquareBezier.h"
#include "resources/bitmaps/BacklightBitmaps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using ViewsTest::RunTurn;
using ViewsTest::TestScreen;

// Every test leaves no object, timer or signal behind.
class CurveSegments : public KitTest::RuntimeTest {};
// A suite of its own for the smooth curve, on the same base as the segment tests.
class SmoothCurves : public KitTest::RuntimeTest {};

constexpr Graphics::Color Red = Graphics::MakeColor(0xFF, 0, 0);

// Counts the OnUpdated signals of the segments it listens to.
class Listener : public Kit::XObject {
    KIT_CLASS(CurvesTest, Listener, Kit::XObject)
public:
    // The slot has to accept the signal's argument, but only the number of calls matters.
    void Updated(Kit::XObject*) { ++Count; }
    int Count = 0;
};

TEST_F(CurveSegments, PointsLieWhereTheFormulaTruncatesThem)
{
    struct Case {
        bool Inverted;
        double T;
        Kit::Point Expected;
    };
    // Start (20, 20), control (40, 20), end (80, 20).
    const Case cases[] = {
        {false, 0.5, {45, 20}},   {false, 0.75, {61, 20}}, {true, 0.25, {61, 20}}, {false, 1.25, {31, 20}},
        {false, -0.25, {61, 20}}, {false, 0, {20, 20}},    {false, 1, {80, 20}},   {true, 0, {80, 20}},
    };
    // A new segment already has the three points named above. At t = 0.5 the x is 5 + 20 + 20 =
    // 45; at 0.75 it is 1.25 + 15 + 45 = 61.25, cut to 61. Inversion turns 0.25 into 0.75, and
    // whole steps bring 1.25 to 0.25 and -0.25 to 0.75. Exactly 1 is not stepped down and gives
    // the end point.
    Kit::Pin<Curves::SquareBezier> segment = Kit::New<Curves::SquareBezier>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.T);
        // One segment serves all the rows, so the inversion is set anew each time and cannot carry
        // over from the row before.
        segment->OnSetIsInverted(c.Inverted);
        EXPECT_EQ(segment->GetPointAt(c.T), c.Expected);
    }
    // A t that is no number, or too large to step down, still answers a point.
    EXPECT_EQ(segment->GetPointAt(1e300), segment->GetPointAt(0));
    EXPECT_EQ(segment->GetPointAt(std::nan("")), segment->GetPointAt(0));
}

TEST_F(CurveSegments, ACubicAnswersItsEndPointsAndTheLinearItsLine)
{
    Kit::Pin<Curves::CubicBezier> cubic = Kit::New<Curves::CubicBezier>();
    EXPECT_EQ(cubic->GetPointAt(0), (Kit::Point {20, 20}));
    EXPECT_EQ(cubic->GetPointAt(1), (Kit::Point {60, 20}));
    // u³ 20 + 3u²t 40 + 3ut² 80 + t³ 60 at t = 0.5: 2.5 + 15 + 30 + 7.5.
    EXPECT_EQ(cubic->GetPointAt(0.5), (Kit::Point {55, 20}));
    Kit::Pin<Curves::LinearBezier> line = Kit::New<Curves::LinearBezier>();
    line->OnSetPoint2({30, 41});
    // Half way from (20, 20) to (30, 41) is (25, 30.5), and the half pixel is cut off.
    EXPECT_EQ(line->GetPointAt(0.5), (Kit::Point {25, 30}));
}

TEST_F(CurveSegments, LinkedNeighboursAreEvaluatedAsOneCurve)
{
    Kit::Pin<Core::Group> owner = Kit::New<Core::Group>();
    auto* first = Kit::New<Curves::LinearBezier>();
    auto* second = Kit::New<Curves::LinearBezier>();
    auto* loose = Kit::New<Curves::LinearBezier>();
    first->OnSetPoint1({0, 0});
    first->OnSetPoint2({10, 0});
    second->OnSetPoint1({10, 0});
    second->OnSetPoint2({10, 20});
    // The order of adding makes the segments neighbours in the group, and the chain is found
    // through that order. The unlinked one comes last, right next to the chain.
    for (Curves::LinearBezier* segment : {first, second, loose})
        owner->Add(segment);
    first->OnSetIsLinked(true);
    second->OnSetIsLinked(true);
    // Either member answers for the whole chain of two: t = 0.25 is the middle of the first line,
    // 0.75 the middle of the second. The answer does not depend on which segment is asked.
    for (Curves::Segment* asked : {static_cast<Curves::Segment*>(first), static_cast<Curves::Segment*>(second)}) {
        EXPECT_EQ(asked->GetPointAt(0.25), (Kit::Point {5, 0}));
        EXPECT_EQ(asked->GetPointAt(0.75), (Kit::Point {10, 10}));
    }
    // The chain starts again at 1, and an unlinked neighbour stays alone.
    EXPECT_EQ(second->GetPointAt(1), (Kit::Point {0, 0}));
    // The third line keeps its default points, from (20, 20) to (40, 20), so its own middle is
    // (30, 20).
    EXPECT_EQ(loose->GetPointAt(0.5), (Kit::Point {30, 20}));
}

TEST_F(CurveSegments, ABezierIsDrawnInItsDivisionsAfterAZeroLengthPiece)
{
    Kit::Pin<Curves::SquareBezier> segment = Kit::New<Curves::SquareBezier>();
    segment->OnSetNoOfDivisions(8);
    const std::vector<Kit::Point> corners = segment->PolylinePoints();
    // Eight divisions need nine corners, and the zero-length first piece repeats the start, which
    // makes ten. Corner k therefore stands for t = (k - 1) / 8, and corner 5 for 0.5.
    ASSERT_EQ(corners.size(), 10u) << "eight pieces plus one";
    EXPECT_EQ(corners[0], corners[1]);
    EXPECT_EQ(corners[5], segment->GetPointAt(0.5));
    EXPECT_EQ(corners.back(), (Kit::Point {80, 20}));
}

TEST_F(CurveSegments, AThickLineGrowsDownwardsOnePixelALine)
{
    TestScreen screen;
    auto* line = Kit::New<Curves::LinearBezier>();
    line->OnSetColor(Red);
    line->OnSetThickness(3);
    screen.Root->Add(line);
    screen.Redraw();
    // The column x = 30 crosses the default line at y = 20. With thickness 3 exactly rows 20 to 22
    // are red; two rows on each side are checked to stay clear.
    for (int y = 18; y <= 24; ++y)
        EXPECT_EQ(screen.Pixel(30, y) == Graphics::ToArgb(Red), y >= 20 && y <= 22) << "y " << y;
}

TEST_F(CurveSegments, AChangedPointRedrawsOnceAndAnnouncesItself)
{
    TestScreen screen;
    Kit::Pin<Listener> listener = Kit::New<Listener>();
    auto* line = Kit::New<Curves::LinearBezier>();
    line->OnUpdated = Kit::SlotOf(listener.Get(), &Listener::Updated);
    screen.Root->Add(line);
    // This redraw uses up the area marked by adding the line, so the next one returns only what
    // the change touched.
    screen.Redraw();

    RunTurn([&] { line->OnSetPoint2({40, 60}); });
    // An empty turn follows the change, giving delayed work a chance to run before the signals are
    // counted.
    RunTurn();
    // Both extents together span x 20 to 40 and y 20 to 60. Ten pixels are added on each side, and
    // the far edges lie one past the last pixel: 51 and 71.
    EXPECT_EQ(screen.Redraw(), (Kit::Rect {10, 10, 51, 71})) << "the old and the new extent";
    EXPECT_EQ(listener->Count, 1);
    // Setting the value it already has must neither redraw nor signal.
    RunTurn([&] { line->OnSetPoint2({40, 60}); });
    RunTurn();
    EXPECT_TRUE(screen.Redraw().IsEmpty());
    EXPECT_EQ(listener->Count, 1);

    // Moving the view shifts both points by the same offset, so the line keeps its shape.
    RunTurn([&] { line->MoveView({5, 0}); });
    EXPECT_EQ(line->OnGetPoint1(), (Kit::Point {25, 20}));
    EXPECT_EQ(line->OnGetPoint2(), (Kit::Point {45, 60}));
}

TEST_F(CurveSegments, DivisionCountsBelowOneAreRefused)
{
    std::vector<std::string> traces;
    // The sink writes to the local list by reference, so the old one must be put back before the
    // list goes out of scope.
    Kit::TraceSink old = Kit::SetTraceSink([&](std::string_view line) { traces.emplace_back(line); });
    Kit::Pin<Curves::CubicBezier> segment = Kit::New<Curves::CubicBezier>();
    segment->OnSetNoOfDivisions(0);
    segment->OnSetNoOfDivisions(-1);
    // Refused counts leave the default of 16 in place, and each refusal is traced once. The later
    // 4 is accepted and gives 4 + 2 corners.
    EXPECT_EQ(segment->NoOfDivisions, 16);
    segment->OnSetNoOfDivisions(4);
    EXPECT_EQ(segment->NoOfDivisions, 4);
    EXPECT_EQ(segment->PolylinePoints().size(), 6u);
    Kit::SetTraceSink(std::move(old));
    EXPECT_EQ(traces, (std::vector<std::string> {"only positive values allowed!", "only positive values allowed!"}));
    RunTurn();
}

TEST_F(CurveSegments, DistanceLengthAndSlope)
{
    struct Case {
        Kit::Point A, B;
        int32_t Distance;
    };
    // Distances are rounded up to whole pixels: (0, 0) to (1, 1) is 1.41 and gives 2, while the
    // exact 5 of the 3-4-5 triangle stays 5.
    const Case cases[] = {{{0, 0}, {0, 0}, 0}, {{0, 0}, {3, 4}, 5}, {{0, 0}, {1, 1}, 2}, {{5, 5}, {5, 2}, 3}};
    for (const Case& c : cases)
        EXPECT_EQ(Curves::Segment::GetDistance(c.A, c.B), c.Distance);

    Kit::Pin<Curves::LinearBezier> line = Kit::New<Curves::LinearBezier>();
    line->OnSetNoOfDivisions(4);
    EXPECT_EQ(line->GetLength(), 20);
    line->OnSetPoint2({30, 40});
    // The slope is rise over run, here 20 / 10. A vertical line has no run, and the answer is then
    // 0 instead of a division by zero.
    EXPECT_DOUBLE_EQ(line->GetDeltaAt(0), 2.0);
    line->OnSetPoint2({20, 40});
    EXPECT_DOUBLE_EQ(line->GetDeltaAt(0), 0.0) << "straight down";
    RunTurn();
}

// The points (26 i, y) of the backlight chart.
void SetChartPoints(Curves::SmoothCurve& curve, int32_t count)
{
    // The count is set first, then exactly that many points. With 11 the last one is (260, 0), the
    // top right corner of the chart.
    curve.OnSetPointNum(count);
    for (int32_t i = 0; i < count; ++i)
        curve.SetPoint(i, 26 * i, 130 - 13 * i);
}

TEST_F(SmoothCurves, ElevenPointsInLinearModeGiveTenMarkedLinesThatAreReused)
{
    Kit::Pin<Curves::SmoothCurve> curve = Kit::New<Curves::SmoothCurve>();
    SetChartPoints(*curve, 11);
    curve->OnSetLinear(true);
    curve->OnSetColor(Red);
    curve->CreateCurve(0.6, 8);
    std::vector<Curves::Segment*> first;
    for (int32_t j = 0; j < 10; ++j) {
        // The cast fails for any other kind of segment, so it also proves that linear mode made a
        // straight line for this gap.
        auto* line = Kit::Cast<Curves::LinearBezier>(curve->GetSegment(j));
        ASSERT_NE(line, nullptr) << j;
        EXPECT_EQ(line->OnGetPoint1(), (Kit::Point {26 * j, 130 - 13 * j}));
        EXPECT_EQ(line->OnGetPoint2(), (Kit::Point {26 * (j + 1), 117 - 13 * j}));
        // In linear mode the lines are numbered from 1, the last one included; in the spline
        // further down the last segment has index 0.
        EXPECT_EQ(line->Index, j + 1);
        EXPECT_EQ(line->EndPointBitmap, &Bitmaps::Point);
        EXPECT_EQ(line->Color, Red);
        EXPECT_GE(curve->IndexOfChild(line), 0);
        first.push_back(line);
    }
    EXPECT_EQ(curve->ChildCount(), 11) << "the background and ten lines";

    // A moved point is taken over by the next CreateCurve, which updates the segments already
    // there, so the pointers collected above stay the same.
    curve->SetPoint(3, 78, 0);
    curve->CreateCurve(0.6, 8);
    EXPECT_EQ(curve->GetSegment(3), first[3]) << "segments are reused";
    EXPECT_EQ(first[3]->GetPointAt(0), (Kit::Point {78, 0}));

    // Fewer points: the gaps no longer in use are emptied and leave the group.
    curve->OnSetPointNum(4);
    // Four points leave three gaps. Segments 0 to 2 are kept and slot 3 becomes null, so the group
    // holds the background and three lines.
    curve->CreateCurve(0.6, 8);
    EXPECT_EQ(curve->GetSegment(2), first[2]);
    EXPECT_EQ(curve->GetSegment(3), nullptr);
    EXPECT_LT(curve->IndexOfChild(first[3]), 0);
    EXPECT_EQ(curve->ChildCount(), 4);
}

TEST_F(SmoothCurves, PointsOutsideTheElevenAreIgnoredAndTheCountIsKeptInRange)
{
    Kit::Pin<Curves::SmoothCurve> curve = Kit::New<Curves::SmoothCurve>();
    // 11 and -1 are the nearest indexes outside 0 to 10. Both calls must leave every stored point
    // at its zero start value.
    curve->SetPoint(11, 5, 5);
    curve->SetPoint(-1, 5, 5);
    for (int32_t i = 0; i < Curves::SmoothCurve::MaxPointNum; ++i)
        EXPECT_EQ(curve->GetPoint(i), (Kit::Point {0, 0}));
    curve->OnSetPointNum(20);
    // A count outside the range is moved to the nearest limit, 20 to 11 and -3 to 0, not refused.
    // With no points CreateCurve makes no segment.
    EXPECT_EQ(curve->PointNum, 11);
    curve->OnSetPointNum(-3);
    EXPECT_EQ(curve->PointNum, 0);
    curve->CreateCurve(0.6, 8);
    EXPECT_EQ(curve->ChildCount(), 1) << "only the hidden background";
}

TEST_F(SmoothCurves, TheSplineJoinsQuadraticEndsAndCubicMiddlesThroughTheControlPoints)
{
    Kit::Pin<Curves::SmoothCurve> curve = Kit::New<Curves::SmoothCurve>();
    curve->OnSetPointNum(4);
    curve->SetPoint(0, 0, 0);
    curve->SetPoint(1, 10, 10);
    curve->SetPoint(2, 20, 0);
    curve->SetPoint(3, 30, 10);
    curve->CreateCurve(0.6, 8);
    // Point 1: midpoints (5, 5) and (15, 5), d = (0, 5); the controls are
    // pulled 0.6 of the way to (5, 10) and (15, 10), truncated.
    EXPECT_EQ(curve->IncomingControls[1], (Kit::Point {7, 10}));
    EXPECT_EQ(curve->OutgoingControls[1], (Kit::Point {13, 10}));

    // The first and last gaps have a control point only at their inner end, so three points
    // describe them. The middle gap has one at each end and needs a cubic.
    auto* head = Kit::Cast<Curves::SquareBezier>(curve->GetSegment(0));
    auto* middle = Kit::Cast<Curves::CubicBezier>(curve->GetSegment(1));
    auto* tail = Kit::Cast<Curves::SquareBezier>(curve->GetSegment(2));
    ASSERT_TRUE(head && middle && tail);
    EXPECT_EQ(head->OnGetPoint2(), curve->IncomingControls[1]);
    EXPECT_EQ(middle->OnGetPoint2(), curve->OutgoingControls[1]);
    EXPECT_EQ(middle->OnGetPoint3(), curve->IncomingControls[2]);
    EXPECT_EQ(tail->OnGetPoint2(), curve->OutgoingControls[2]);
    EXPECT_EQ(tail->OnGetPoint3(), (Kit::Point {30, 10}));
    // The index names the point at the segment's far end, with 0 on the last segment.
    EXPECT_EQ((std::vector<int32_t> {head->Index, middle->Index, tail->Index}), (std::vector<int32_t> {1, 2, 0}));
    // The divisions come from the second argument of CreateCurve, not from the segment's default
    // of 16.
    EXPECT_EQ(middle->NoOfDivisions, 8);

    // Back to straight lines: each gap gets a line in place of its curve.
    curve->OnSetLinear(true);
    curve->CreateCurve(0.6, 8);
    // The exact class is asked for, so a curved segment left over in a gap cannot pass.
    for (int32_t j = 0; j < 3; ++j)
        EXPECT_TRUE(Kit::IsExactly<Curves::LinearBezier>(curve->GetSegment(j)));
    // The replaced cubic must also leave the group, or it would go on being drawn; the background
    // and three lines remain.
    EXPECT_LT(curve->IndexOfChild(middle), 0);
    EXPECT_EQ(curve->ChildCount(), 4);
}

}  // namespace
