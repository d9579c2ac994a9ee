// shapemath.so as the programs use it: bound at run time by name, then called through the
// resolved addresses. One table of cases per family of entry points.
#include "Exception.h"
#include "LibraryBinding.h"
#include "ModuleExports.h"
#include "Shapemath.h"

#include <QSet>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <ostream>
#include <string_view>
#include <vector>

using namespace Qt::StringLiterals;
using namespace shapemath;

namespace shapemath {

// GoogleTest finds PrintTo by argument-dependent lookup, so these overloads must stay in the
// namespace of the record types. Without them a failed comparison would show the raw bytes of a
// record.
void PrintTo(const TPoint& p, std::ostream* os)
{
    *os << '(' << p.x << ", " << p.y << ')';
}

void PrintTo(const TRect& r, std::ostream* os)
{
    *os << '(' << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ')';
}

void PrintTo(const TLine& l, std::ostream* os)
{
    // Uses the point overload above, so a line reads as (0, 0)-(9, 0).
    PrintTo(l._Begin, os);
    *os << '-';
    PrintTo(l._End, os);
}

void PrintTo(const TRotRect& r, std::ostream* os)
{
    // The corners are printed in ring order from TopLeft, the same order as in the initialisers of
    // the test records, so a failure can be compared with its table row by eye.
    for (const TPoint& p : {r.TopLeft, r.TopRight, r.BottomRight, r.BottomLeft})
        PrintTo(p, os);
}

} // namespace shapemath

namespace {

// The two texts differ only in the final full stop. The refusal test compares messages exactly, so
// they must stay different for it to tell a failed load from a missing entry point.
const LibraryBinding::Texts kTexts{u"Cannot initialize shapemath.so"_s,
                                   u"Cannot initialize shapemath.so."_s};

QString ModulePath()
{
    // LG_BINARY_DIR must be defined by the build as a string literal; the compiler joins it to the
    // file name, so no path is put together at run time.
    return QStringLiteral(LG_BINARY_DIR "/shapemath.so");
}

// The module, bound once for the whole test program as a program binds it at start-up.
const LibraryBinding& Module()
{
    // Being a local static, it is built on the first call and shared by the tests that follow,
    // whichever of them runs first.
    static LibraryBinding binding;
    // Bind may throw, and a refused binding stays unbound, so a later call tries again and fails
    // with the same message in its own test instead of using a half-bound module.
    if (!binding.IsBound())
        binding.Bind(ModulePath(), kGeomEntryNames, kTexts);
    return binding;
}

// The resolved address of an entry point, typed by its declaration.
template <typename Fn> Fn* Geom(std::string_view name)
{
    // The declaration given as Fn and the name given as a string are not checked against each
    // other by the compiler. They must be changed together, or the call would go through the wrong
    // signature.
    void* entry = Module().Entry(name);
    // EXPECT and not ASSERT, because the ASSERT macros return without a value and so can't be used
    // in a function that returns one.
    EXPECT_NE(entry, nullptr) << name;
    return reinterpret_cast<Fn*>(entry);
}

// One row of a table, filled by position as {What, Run, Expected}. Run is stored and not yet
// called when the table is built, so the entry point is reached only inside RunCases, under the
// row's trace.
template <typename T> struct Case
{
    // A bare pointer, not a copy, so the text must outlive the table; the rows use string
    // literals.
    const char* What;
    std::function<T()> Run;
    T Expected;
};

// T has to be named at the call, as in RunCases<TRect>, because it can't be deduced from nested
// braces. An EXPECT failure doesn't stop the loop, so the remaining rows still run.
template <typename T> void RunCases(const std::vector<Case<T>>& cases)
{
    for (const Case<T>& c : cases) {
        // Adds the row's text to failures raised in this pass of the loop; they would otherwise
        // all point at the same EXPECT line.
        SCOPED_TRACE(c.What);
        // A plain double is compared within 4 units in the last place. Other types need operator==
        // and are compared exactly, and that includes pairs and vectors of double, so their
        // expected values must be exact in binary, such as 0.25 or 4.5. NaN can't be expected in
        // either branch, as it equals nothing.
        if constexpr (std::is_same_v<T, double>)
            EXPECT_DOUBLE_EQ(c.Run(), c.Expected);
        else
            EXPECT_EQ(c.Run(), c.Expected);
    }
}

// Calls op on a copy of the record and answers the copy.
template <typename T, typename Op> std::function<T()> Applied(T record, Op op)
{
    // The closure owns its copy of the record, and mutable lets op write to it. The change stays
    // in the closure, so a second call would start from the altered record; RunCases calls Run
    // once per row.
    return [record, op]() mutable {
        // Op may be a lambda or the resolved function pointer itself, as long as it can be called
        // with a pointer to the record. That is why normalize and rotate2 are passed bare.
        op(&record);
        return record;
    };
}

// Fixes the record type, so that a row can pass {0, 0, 2, 2}; Applied alone couldn't deduce T from
// a braced list. OnLine and OnRotRect exist for the same reason.
template <typename Op> std::function<TRect()> OnRect(TRect rect, Op op)
{
    return Applied(rect, op);
}

template <typename Op> std::function<TLine()> OnLine(TLine line, Op op)
{
    return Applied(line, op);
}

template <typename Op> std::function<TRotRect()> OnRotRect(TRotRect rotRect, Op op)
{
    return Applied(rotRect, op);
}

// A square turned by 45 degrees: its corners lie on the axes through (10, 10).
constexpr TRotRect kDiamond{{10, 5}, {15, 10}, {10, 15}, {5, 10}};
// The corners run clockwise from the top left, in the order of the record's fields. The sides are
// 10 long by plain difference, which gives the expected area of 100.
constexpr TRotRect kSquare{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
constexpr double kPi = std::numbers::pi;
// Together with kMax this makes the widest span: kMax - kMin is 2^32 - 1, and counting both edges
// adds one more, which wraps to 0 in 32 bits.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
// Used as a set member to make the sum infinite, where scaling to a total would have no useful
// result.
constexpr double kInf = std::numeric_limits<double>::infinity();

} // namespace

TEST(ShapemathBinding, NamesAreUniqueAndDeclared)
{
    // The names are copied into byte arrays, so the set compares their text and not their
    // addresses. A name listed twice is stored once and leaves the size below 48.
    QSet<QByteArray> seen;
    for (const char* name : kGeomEntryNames)
        seen.insert(QByteArray(name));
    // The count is written out on purpose of this check: adding or removing an entry point means
    // changing both the name list and this number.
    EXPECT_EQ(seen.size(), 48);
}

TEST(ShapemathBinding, BindsEveryEntryPointAndExportsNothingElse)
{
    EXPECT_TRUE(Module().IsBound());
    // Works on the file and not on the binding, because a binding can show that names are present
    // but not that there are no others.
    EXPECT_TRUE(ExportsExactly(ModulePath(), kGeomEntryNames));
}

TEST(ShapemathBinding, RefusesAMissingFileAndAModuleLackingOneEntryPoint)
{
    // Each row pairs a path with the text its refusal must carry: the first path leads to no file,
    // the second to a module that loads but lacks a name.
    const struct
    {
        QString Path;
        QString Message;
    } refusals[] = {
        {QStringLiteral(LACKING_DIR "/no_such_folder/shapemath.so"), kTexts.LoadFailed},
        {QStringLiteral(LACKING_DIR "/shapemath.so"), kTexts.EntryMissing},
    };
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.Path.toStdString());
        // A new binding for each path, so the unbound state checked at the end of the pass can't
        // be left over from the row before.
        LibraryBinding binding;
        try {
            binding.Bind(r.Path, kGeomEntryNames, kTexts);
            // Reached only if Bind returned normally. It records the failure without leaving the
            // test, so the remaining checks and the other path still run.
            ADD_FAILURE() << "bound";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), r.Message);
        }
        // A refused Bind has to leave the object unbound; Module() relies on this when it decides
        // whether to bind again.
        EXPECT_FALSE(binding.IsBound());
    }

    // The lacking module has every other entry point: one missing name is enough to refuse it.
    std::vector<const char*> others;
    for (const char* name : kGeomEntryNames) {
        // The string_view makes this a comparison of text. Comparing the two char pointers
        // directly would compare addresses, and the name might then stay in the list.
        if (std::string_view(name) != "Geom_NormalizeDoublePrecisionSet")
            others.push_back(name);
    }
    LibraryBinding partial;
    // The same file that was refused above now binds with the shorter list, which shows that the
    // missing name was the cause and not the file itself.
    partial.Bind(QStringLiteral(LACKING_DIR "/shapemath.so"), others, kTexts);
    EXPECT_TRUE(partial.IsBound());
}

// The entry points are resolved first and then called through lambdas that capture the locals by
// reference. This works because RunCases runs the rows before the locals go out of scope.
TEST(Shapemath, FittingAndAligning)
{
    const auto center = Geom<decltype(Geom_CenterRectangle)>("Geom_CenterRectangle");
    const auto centerInto =
        Geom<decltype(Geom_CenterRectangleIntoRectangle)>("Geom_CenterRectangleIntoRectangle");
    const auto fit = Geom<decltype(Geom_FitRectangleIntoArea)>("Geom_FitRectangleIntoArea");
    const auto fitInto =
        Geom<decltype(Geom_FitRectangleIntoRectangle)>("Geom_FitRectangleIntoRectangle");
    const auto stretch =
        Geom<decltype(Geom_StretchRectangleIntoArea)>("Geom_StretchRectangleIntoArea");
    const auto stretchInto =
        Geom<decltype(Geom_StretchRectangleIntoRectangle)>("Geom_StretchRectangleIntoRectangle");
    const auto align =
        Geom<decltype(Geom_AlignRectangleIntoRectangle)>("Geom_AlignRectangleIntoRectangle");
    const auto fitIn = Geom<decltype(Geom_FitIn)>("Geom_FitIn");

    // The area is copied into the returned lambda, which outlives this call. It must be mutable
    // because the entry point takes a non-const pointer, and a captured copy is const otherwise.
    const auto alignIn = [align](TRect area, std::uint32_t h, std::uint32_t v) {
        return [=](TRect* r) mutable { align(&area, r, h, v); };
    };
    const auto fitInPattern = [fitIn](TRect pattern) {
        return [=](TRect* r) mutable { fitIn(&pattern, r); };
    };
    // Measures 100 x 100 with both edges counted, and its corner is away from the origin and
    // differs in x and y, so a forgotten or swapped offset shows up in the result.
    TRect wide{10, 20, 109, 119};

    // Sizes in the fit rows count both edges. For {0, 0, 199, 99} in 100 x 100 the width of 200 is
    // halved, the height becomes 50, and the edges are 99 and 49; centring adds (100 - 50) / 2 =
    // 25 to top and bottom. The fit-in rows go by plain differences instead: 300 x 100 in 200 x
    // 100 becomes 200 x 66.67, and half the remaining height, 16.67, puts the top at 17 and the
    // bottom at 83.
    RunCases<TRect>({
        {"centre: 3 in 10 moves by rounded 3.5",
         OnRect({0, 0, 2, 2}, [&](TRect* r) { center(10, 10, r); }),
         {4, 4, 6, 6}},
        {"centre: differences -3 and -2 move by -1 and 0",
         OnRect({0, 0, 4, 4}, [&](TRect* r) { center(2, 3, r); }),
         {-1, 0, 3, 4}},
        {"centre: reversed rectangle is not normalised",
         OnRect({4, 0, 0, 0}, [&](TRect* r) { center(10, 1, r); }),
         {7, 0, 3, 0}},
        {"centre into rectangle: mid points meet",
         OnRect({0, 0, 2, 2}, [&](TRect* r) { centerInto(&wide, r); }),
         {59, 69, 61, 71}},
        {"fit: area 0 x 0 counts as 1 x 1",
         OnRect({0, 0, 9, 9}, [&](TRect* r) { fit(0, 0, r, 0); }),
         {0, 0, 1, 1}},
        {"fit: a smaller rectangle only moves to the origin",
         OnRect({5, 5, 7, 9}, [&](TRect* r) { fit(10, 10, r, 0); }),
         {0, 0, 2, 4}},
        {"fit: centred by rounding 3.5 and 2.5 up",
         OnRect({5, 5, 7, 9}, [&](TRect* r) { fit(10, 10, r, 1); }),
         {4, 3, 6, 7}},
        {"fit: any non-zero byte means centre",
         OnRect({5, 5, 7, 9}, [&](TRect* r) { fit(10, 10, r, 0x80); }),
         {4, 3, 6, 7}},
        {"fit: reversed corners are ordered",
         OnRect({9, 9, 0, 0}, [&](TRect* r) { fit(100, 100, r, 0); }),
         {0, 0, 9, 9}},
        {"fit: width limits",
         OnRect({0, 0, 199, 99}, [&](TRect* r) { fit(100, 100, r, 0); }),
         {0, 0, 99, 49}},
        {"fit: width limits, centred",
         OnRect({0, 0, 199, 99}, [&](TRect* r) { fit(100, 100, r, 1); }),
         {0, 25, 99, 74}},
        {"fit: height limits",
         OnRect({0, 0, 99, 199}, [&](TRect* r) { fit(100, 100, r, 0); }),
         {0, 0, 49, 99}},
        {"fit: 66.67 rounds to 67",
         OnRect({0, 0, 299, 199}, [&](TRect* r) { fit(100, 100, r, 0); }),
         {0, 0, 99, 66}},
        {"fit: at least two units each way",
         OnRect({0, 0, 999, 0}, [&](TRect* r) { fit(10, 10, r, 0); }),
         {0, 0, 9, 1}},
        {"fit: a point grows to two units",
         OnRect({3, 3, 3, 3}, [&](TRect* r) { fit(10, 10, r, 0); }),
         {0, 0, 1, 1}},
        {"fit: a span beyond 32 bits wraps instead of trapping",
         OnRect({kMin, kMin, kMax, kMax}, [&](TRect* r) { fit(100, 100, r, 0); }),
         {0, 0, 1, 1}},
        {"fit into rectangle: then moved by its corner",
         OnRect({0, 0, 199, 99}, [&](TRect* r) { fitInto(&wide, r, 1); }),
         {10, 45, 109, 94}},
        {"stretch: doubled past the width, then fitted",
         OnRect({0, 0, 9, 4}, [&](TRect* r) { stretch(100, 100, r, 0); }),
         {0, 0, 99, 53}},
        {"stretch: a wide enough rectangle is only fitted",
         OnRect({0, 0, 199, 99}, [&](TRect* r) { stretch(100, 100, r, 0); }),
         {0, 0, 99, 49}},
        {"stretch: a huge area ends the doubling",
         OnRect({0, 0, 0, 0}, [&](TRect* r) { stretch(0xFFFFFFFF, 1, r, 0); }),
         {0, 0, 1, 1}},
        {"stretch into rectangle: centred",
         OnRect({1, 1, 10, 5},
                [&](TRect* r) {
                    // A local of the lambda, since the entry point wants a non-const pointer. The
                    // fitted height is 54, so centring gives (100 - 54) / 2 = 23 for the top and
                    // 76 for the bottom.
                    TRect a{0, 0, 99, 99};
                    stretchInto(&a, r, 1);
                }),
         {0, 23, 99, 76}},
        {"align: left and top",
         OnRect({10, 10, 19, 14}, alignIn({0, 0, 99, 49}, 0, 0)),
         {0, 0, 9, 4}},
        {"align: right and bottom",
         OnRect({10, 10, 19, 14}, alignIn({0, 0, 99, 49}, 2, 8)),
         {90, 45, 99, 49}},
        {"align: centres, halving toward zero",
         OnRect({10, 10, 19, 14}, alignIn({0, 0, 99, 49}, 1, 4)),
         {45, 22, 54, 26}},
        {"align: centres a wider rectangle by -3 / 2 = -1",
         OnRect({0, 0, 12, 1}, alignIn({0, 0, 9, 9}, 1, 99)),
         {-1, 0, 11, 1}},
        {"align: other codes leave both axes",
         OnRect({10, 10, 19, 14}, alignIn({0, 0, 99, 49}, 3, 1)),
         {10, 10, 19, 14}},
        {"align: an area with right = left is empty",
         OnRect({10, 10, 19, 14}, alignIn({5, 0, 5, 49}, 0, 0)),
         {10, 10, 19, 14}},
        {"align: a one-row rectangle is empty",
         OnRect({10, 10, 19, 10}, alignIn({0, 0, 99, 49}, 0, 0)),
         {10, 10, 19, 10}},
        {"fit in: height limits",
         OnRect({5, 5, 105, 105}, fitInPattern({0, 0, 200, 100})),
         {50, 0, 150, 100}},
        {"fit in: width limits",
         OnRect({0, 0, 300, 100}, fitInPattern({0, 0, 200, 100})),
         {0, 17, 200, 83}},
        {"fit in: a portrait rectangle is turned and fitted",
         OnRect({0, 0, 50, 100}, fitInPattern({0, 0, 200, 100})),
         {0, 0, 200, 100}},
        {"fit in: portrait pattern, only moved",
         OnRect({10, 10, 60, 110}, fitInPattern({0, 0, 100, 200})),
         {0, 0, 50, 100}},
        {"fit in: portrait pattern, turned",
         OnRect({0, 0, 100, 50}, fitInPattern({0, 0, 100, 200})),
         {0, 0, 50, 100}},
        {"fit in: pattern of zero height, not fitted",
         OnRect({0, 0, 40, 20}, fitInPattern({0, 0, 100, 0})),
         {0, 0, 40, 20}},
        {"fit in: rectangle of zero height, not fitted",
         OnRect({3, 3, 43, 3}, fitInPattern({0, 0, 200, 100})),
         {0, 0, 40, 0}},
        {"fit in: empty rectangle stays at the origin",
         OnRect({7, 7, 7, 7}, fitInPattern({0, 0, 200, 100})),
         {0, 0, 0, 0}},
    });
}

TEST(Shapemath, MeasuringAndNormalising)
{
    const auto width = Geom<decltype(Geom_RectWidth)>("Geom_RectWidth");
    const auto height = Geom<decltype(Geom_RectHeight)>("Geom_RectHeight");
    const auto diffWidth = Geom<decltype(Geom_DiffRectWidth)>("Geom_DiffRectWidth");
    const auto diffHeight = Geom<decltype(Geom_DiffRectHeight)>("Geom_DiffRectHeight");
    const auto area = Geom<decltype(Geom_RectArea)>("Geom_RectArea");
    // Widths are signed and areas unsigned 32-bit values. Widening both to 64 bits lets them share
    // one table without a sign change, and the braces would reject a narrowing conversion.
    const auto measure = [](auto fn, TRect r) {
        return [=]() mutable { return std::int64_t{fn(&r)}; };
    };
    RunCases<std::int64_t>({
        {"width: left = right", measure(width, {5, 0, 5, 0}), 1},
        {"width: reversed", measure(width, {10, 0, 0, 0}), 11},
        {"height: across zero", measure(height, {0, -5, 0, 5}), 11},
        {"diff width", measure(diffWidth, {10, 0, 0, 0}), 10},
        {"diff height of one row", measure(diffHeight, {0, 3, 0, 3}), 0},
        {"area", measure(area, {0, 0, 9, 4}), 50},
        {"area: the 32-bit product wraps", measure(area, {0, 0, 65535, 65535}), 0},
        {"width: a span of 2^32 - 1 wraps to 0", measure(width, {kMin, 0, kMax, 0}), 0},
    });

    const auto midPoint = Geom<decltype(Geom_RectMidPoint)>("Geom_RectMidPoint");
    const auto mid = [midPoint](TRect r) {
        return [=]() mutable {
            // The start value is none of the expected results, so an entry point that wrote
            // nothing would fail in all the rows.
            TPoint p{-99, -99};
            midPoint(&r, &p);
            return p;
        };
    };
    // The mid value is rounded upward at a half: 0 to 9 gives 4.5 and so 5, while -10 to -1 gives
    // -5.5 and so -5, not -6.
    RunCases<TPoint>({
        {"mid: even width rounds up", mid({0, 0, 9, 9}), {5, 5}},
        {"mid: of the normalised copy", mid({9, 9, 0, 0}), {5, 5}},
        {"mid: one point", mid({3, 4, 3, 4}), {3, 4}},
        {"mid: negative coordinates", mid({-10, -10, -1, -2}), {-5, -6}},
    });

    const auto normalize = Geom<decltype(Geom_NormalizeRect)>("Geom_NormalizeRect");
    const auto inflate = Geom<decltype(Geom_InflateRect)>("Geom_InflateRect");
    const auto noOutsides = Geom<decltype(Geom_RectEnsureNoOutsides)>("Geom_RectEnsureNoOutsides");
    const auto scale = Geom<decltype(Geom_ScaleRect)>("Geom_ScaleRect");
    const auto rotate2 = Geom<decltype(Geom_RotateRect2)>("Geom_RotateRect2");
    // Ordered, these bounds are {0, 0, 100, 50}. They are reversed here so that the clipping rows
    // pass only if the entry point orders them first.
    TRect reversedBounds{100, 50, 0, 0};
    // In the scale rows the size is scaled with both edges counted and then added to the corner.
    // For {3, 5, 12, 14} and 0.5 the corner 1.5, 2.5 rounds to 2, 3 and the size 10 becomes 5,
    // which gives {2, 3, 7, 8}. That is also why a factor of 1.0 moves the right edge from 9 to
    // 10.
    RunCases<TRect>({
        {"normalise", OnRect({10, 20, 0, 5}, normalize), {0, 5, 10, 20}},
        {"inflate: -1 -1 1 1 grows by one on every side",
         OnRect({0, 0, 9, 9}, [&](TRect* r) { inflate(r, -1, -1, 1, 1); }),
         {-1, -1, 10, 10}},
        {"no outsides: clipped to the normalised bounds",
         OnRect({-5, 10, 120, 60}, [&](TRect* r) { noOutsides(&reversedBounds, r); }),
         {0, 10, 100, 50}},
        {"no outsides: the inside rectangle is not normalised",
         OnRect({120, 60, -5, 10}, [&](TRect* r) { noOutsides(&reversedBounds, r); }),
         {120, 60, -5, 10}},
        {"scale: 1.0 grows by one unit",
         OnRect({0, 0, 9, 9}, [&](TRect* r) { scale(r, 1.0, 1); }),
         {0, 0, 10, 10}},
        {"scale: 0.5 with coordinates",
         OnRect({3, 5, 12, 14}, [&](TRect* r) { scale(r, 0.5, 1); }),
         {2, 3, 7, 8}},
        {"scale: 0.5, corner kept",
         OnRect({3, 5, 12, 14}, [&](TRect* r) { scale(r, 0.5, 0); }),
         {3, 5, 8, 10}},
        {"scale: a NaN factor gives 0, not a trap",
         OnRect({3, 5, 12, 14}, [&](TRect* r) { scale(r, std::nan(""), 1); }),
         {0, 0, 0, 0}},
        {"scale: -2.5 rounds to -2, -1.5 to -1",
         OnRect({-5, -3, 4, 6}, [&](TRect* r) { scale(r, 0.5, 1); }),
         {-2, -1, 3, 4}},
        {"rotate2: sizes exchanged about the mid point",
         OnRect({0, 0, 9, 3}, rotate2),
         {3, -3, 6, 6}},
        {"rotate2: normalised first", OnRect({9, 3, 0, 0}, rotate2), {3, -3, 6, 6}},
    });

    const auto scaleArea = Geom<decltype(Geom_ScaleAreaByPerCent)>("Geom_ScaleAreaByPerCent");
    // x and y are the lambda's own copies, so their addresses can be handed out as in-out
    // arguments and both results returned as a pair.
    const auto scaled = [scaleArea](double x, double y, double factor) {
        return [=]() mutable {
            scaleArea(&x, &y, factor);
            return std::pair{x, y};
        };
    };
    // The factor applies to the area, so each side is multiplied by its square root: 0.25 halves
    // both sides, 4 x 9 = 36 becomes 2 x 4.5 = 9. The factor 1.0, not 100, keeps the size.
    RunCases<std::pair<double, double>>({
        {"area: factor 1.0 keeps it", scaled(4, 9, 1.0), {4, 9}},
        {"area: a quarter", scaled(4, 9, 0.25), {2, 4.5}},
        {"area: four times", scaled(4, 9, 4.0), {8, 18}},
        {"area: x = 0 leaves both", scaled(0, 5, 2.0), {0, 5}},
        {"area: y = 0 leaves both", scaled(5, 0, 2.0), {5, 0}},
        {"area: a negative factor leaves both", scaled(4, 9, -1.0), {4, 9}},
    });

    const auto normalizeSet =
        Geom<decltype(Geom_NormalizeDoublePrecisionSet)>("Geom_NormalizeDoublePrecisionSet");
    // The count is passed apart from the vector, so a row can give fewer values than the vector
    // holds and check that the rest is untouched.
    const auto normalized = [normalizeSet](std::vector<double> set, std::uint32_t count,
                                           double total) {
        return [=]() mutable {
            normalizeSet(set.data(), count, total);
            return set;
        };
    };
    // Each value is multiplied by total / sum: {1, 3} sums to 4, so a total of 8 doubles both. The
    // rows that expect no change cover the sums and totals for which this quotient is not usable.
    RunCases<std::vector<double>>({
        {"set: scaled to the total", normalized({1, 1, 2}, 3, 1.0), {0.25, 0.25, 0.5}},
        {"set: to a larger total", normalized({1, 3}, 2, 8.0), {2, 6}},
        {"set: only the first count values", normalized({1, 3, 7}, 2, 8.0), {2, 6, 7}},
        {"set: total 0 leaves it", normalized({1, 3}, 2, 0.0), {1, 3}},
        {"set: a negative total leaves it", normalized({1, 3}, 2, -1.0), {1, 3}},
        {"set: count 0 leaves it", normalized({1, 3}, 0, 1.0), {1, 3}},
        {"set: values summing to 0 are left", normalized({1, -1}, 2, 1.0), {1, -1}},
        {"set: an infinite sum leaves it", normalized({kInf, 1}, 2, 1.0), {kInf, 1}},
        {"set: a NaN total leaves it", normalized({1, 3}, 2, std::nan("")), {1, 3}},
    });
    // These sum to 1.44, so scaling to 1.0 divides each by 1.44. Few of the quotients are exact in
    // binary, which is why the checks below use a tolerance instead of a table row.
    std::vector<double> weights{0.13, 0.10, 0.18, 0.15, 0.11, 0.15, 0.11,
                                0.09, 0.09, 0.09, 0.08, 0.08, 0.08};
    normalizeSet(weights.data(), static_cast<std::uint32_t>(weights.size()), 1.0);
    double sum = 0;
    for (const double w : weights)
        sum += w;
    EXPECT_NEAR(sum, 1.0, 1e-12);
    EXPECT_NEAR(weights[0], 0.13 / 1.44, 1e-12);

    const auto radToDeg = Geom<decltype(Geom_RadToDeg)>("Geom_RadToDeg");
    const auto degToRad = Geom<decltype(Geom_DegToRad)>("Geom_DegToRad");
    RunCases<double>({
        {"rad to deg: pi", [&] { return radToDeg(kPi); }, 180.0},
        {"rad to deg: -pi/2", [&] { return radToDeg(-kPi / 2); }, -90.0},
        {"deg to rad: 180", [&] { return degToRad(180); }, kPi},
        {"deg to rad: 0", [&] { return degToRad(0); }, 0.0},
    });
}

TEST(Shapemath, Lines)
{
    const auto direction = Geom<decltype(Geom_LineDirection)>("Geom_LineDirection");
    // Lines start at (5, 5), which leaves room on all sides for the end point. As y grows
    // downward, an end at (5, 0) lies above the start.
    const auto directionTo = [direction](TPoint end) {
        return [=]() mutable {
            TLine line{{5, 5}, end};
            // Widened to int because a uint8_t is a character type to a stream, and a failure
            // would print it as a character.
            return int{direction(&line)};
        };
    };
    RunCases<int>({
        {"point", directionTo({5, 5}), 0},
        {"up", directionTo({5, 0}), 1},
        {"up and right", directionTo({9, 0}), 2},
        {"right", directionTo({9, 5}), 3},
        {"down and right", directionTo({9, 9}), 4},
        {"down", directionTo({5, 9}), 5},
        {"down and left", directionTo({0, 9}), 6},
        {"left", directionTo({0, 5}), 7},
        {"up and left", directionTo({0, 0}), 8},
    });

    const auto length = Geom<decltype(Geom_LineLength)>("Geom_LineLength");
    const auto angle = Geom<decltype(Geom_LineAngle)>("Geom_LineAngle");
    // Serves both length and angle, which have the same signature. Naming TLine as the parameter
    // type lets the rows pass the line in braces.
    const auto of = [](auto fn, TLine line) { return [=]() mutable { return fn(&line); }; };
    // Both measures count one more than the difference on each axis. From (0, 2) to (3, 0) the
    // counts are 4 and 3, and the angle is the linear share 90 x 4 / 7 = 51.43 degrees; an arc
    // tangent of the same counts would give 53.13.
    RunCases<double>({
        {"length: 0 to 9 counts 10 and 1", of(length, {{0, 0}, {9, 0}}), std::sqrt(101.0)},
        {"length: a point is sqrt 2 long", of(length, {{4, 4}, {4, 4}}), std::sqrt(2.0)},
        {"length: 3-4-5", of(length, {{2, 3}, {0, 0}}), 5.0},
        {"angle: a point", of(angle, {{4, 4}, {4, 4}}), 0.0},
        {"angle: up", of(angle, {{4, 4}, {4, 0}}), 0.0},
        {"angle: right", of(angle, {{0, 4}, {9, 4}}), 90.0},
        {"angle: down", of(angle, {{4, 0}, {4, 4}}), 180.0},
        {"angle: straight left", of(angle, {{9, 4}, {0, 4}}), 270.0},
        {"angle: up and right half-way", of(angle, {{0, 10}, {10, 0}}), 45.0},
        {"angle: down and right half-way", of(angle, {{0, 0}, {10, 10}}), 135.0},
        {"angle: down and left half-way", of(angle, {{10, 0}, {0, 10}}), 225.0},
        {"angle: up and left half-way", of(angle, {{10, 10}, {0, 0}}), 315.0},
        {"angle: linear share of dx, 90 x 4 / 7", of(angle, {{0, 2}, {3, 0}}), 360.0 / 7},
        {"angle: linear share of dy, 270 + 90 x 3 / 7", of(angle, {{3, 2}, {0, 0}}),
         270.0 + 270.0 / 7},
    });

    const auto diagonal = Geom<decltype(Geom_DiagonalToRect)>("Geom_DiagonalToRect");
    const auto spanned = [diagonal](TLine line) {
        return [=]() mutable {
            // Starts as all zeros, and neither row expects that, so the result must come from the
            // entry point.
            TRect r{};
            diagonal(&line, &r);
            return r;
        };
    };
    // The smaller x and y become left and top, whichever end they come from: (9, 1) and (2, 7)
    // give {2, 1, 9, 7}.
    RunCases<TRect>({
        {"diagonal: zero length", spanned({{3, 4}, {3, 4}}), {3, 4, 3, 4}},
        {"diagonal: ends in any order", spanned({{9, 1}, {2, 7}}), {2, 1, 9, 7}},
    });

    const auto lineMid = Geom<decltype(Geom_LineMidPoint)>("Geom_LineMidPoint");
    const auto midOf = [lineMid](TLine line) {
        return [=]() mutable {
            TPoint p{};
            lineMid(&line, &p);
            return p;
        };
    };
    // Halves round up as for rectangles: 0 to 9 gives 5, and the result doesn't depend on which
    // end comes first.
    RunCases<TPoint>({
        {"mid: zero length", midOf({{3, 4}, {3, 4}}), {3, 4}},
        {"mid: horizontal", midOf({{0, 0}, {9, 0}}), {5, 0}},
        {"mid: backward diagonal", midOf({{9, 9}, {0, 0}}), {5, 5}},
    });

    const auto move = Geom<decltype(Geom_MoveLine)>("Geom_MoveLine");
    const auto moveByMid = Geom<decltype(Geom_MoveLineByMidPoint)>("Geom_MoveLineByMidPoint");
    const auto rotate = Geom<decltype(Geom_RotateLine)>("Geom_RotateLine");
    const auto rotateByMid = Geom<decltype(Geom_RotateLineByMidPoint)>("Geom_RotateLineByMidPoint");
    // Not const, because the entry point takes a plain pointer to the centre. It is captured by
    // reference and stays alive until the table has run.
    TPoint origin{0, 0};
    // Moving by the mid point sets it to the given place: 0 to 9 has its mid point at 5, so a
    // target of 0 shifts the line by -5. The half turn exchanges the two ends, so begin and end
    // keep their roles and are not sorted again.
    RunCases<TLine>({
        {"move",
         OnLine({{1, 2}, {3, 4}}, [&](TLine* l) { move(l, 10, -10); }),
         {{11, -8}, {13, -6}}},
        {"move by mid point",
         OnLine({{0, 0}, {9, 0}}, [&](TLine* l) { moveByMid(l, 0, 0); }),
         {{-5, 0}, {4, 0}}},
        {"rotate: angle 0 leaves it",
         OnLine({{1, 2}, {30, 4}}, [&](TLine* l) { rotate(l, 0.0, &origin); }),
         {{1, 2}, {30, 4}}},
        {"rotate: quarter turn clockwise",
         OnLine({{10, 0}, {20, 0}}, [&](TLine* l) { rotate(l, kPi / 2, &origin); }),
         {{0, 10}, {0, 20}}},
        {"rotate by mid point: half turn",
         OnLine({{0, 0}, {10, 0}}, [&](TLine* l) { rotateByMid(l, kPi); }),
         {{10, 0}, {0, 0}}},
        {"rotate by mid point: angle 0",
         OnLine({{0, 0}, {10, 3}}, [&](TLine* l) { rotateByMid(l, 0.0); }),
         {{0, 0}, {10, 3}}},
    });
}

TEST(Shapemath, PointsRotatedRectanglesAndMoves)
{
    const auto rotatePoint = Geom<decltype(Geom_RotatePoint)>("Geom_RotatePoint");
    const auto movePoint = Geom<decltype(Geom_MovePoint)>("Geom_MovePoint");
    // Point and centre are both copied into the lambda, which must be mutable to hand out their
    // addresses.
    const auto turned = [rotatePoint](TPoint p, double a, TPoint c) {
        return [=]() mutable {
            rotatePoint(&p, a, &c);
            return p;
        };
    };
    const auto rotMid = Geom<decltype(Geom_RotRectMidPoint)>("Geom_RotRectMidPoint");
    // Rotated coordinates are cut, not rounded: 10 x cos(pi / 4) = 7.07 becomes 7 and -7.07
    // becomes -7, where rounding down would give -8.
    RunCases<TPoint>({
        {"rotate: pi/2 about the origin", turned({10, 0}, kPi / 2, {0, 0}), {0, 10}},
        {"rotate: pi/4 truncates 7.07", turned({10, 0}, kPi / 4, {0, 0}), {7, 7}},
        {"rotate: truncation goes toward zero", turned({-10, 0}, kPi / 4, {0, 0}), {-7, -7}},
        {"rotate: about another centre", turned({20, 10}, kPi / 2, {10, 10}), {10, 20}},
        {"move point",
         [&] {
             TPoint p{1, 2};
             movePoint(&p, -3, 4);
             return p;
         },
         {-2, 6}},
        {"rotated mid point",
         [&] {
             TRotRect r = kDiamond;
             TPoint p{};
             rotMid(&r, &p);
             return p;
         },
         {10, 10}},
    });

    const auto ptIn = Geom<decltype(Geom_PtInRotRect)>("Geom_PtInRotRect");
    const auto inside = [ptIn](TRotRect r, TPoint p) {
        // The byte result is reduced to a bool, so the table doesn't depend on which non-zero
        // value stands for inside.
        return [=]() mutable { return ptIn(&r, p) != 0; };
    };
    const auto isOnBorder = Geom<decltype(Geom_IsOnRectBorder)>("Geom_IsOnRectBorder");
    // The rectangle is the same in all rows, {0, 0, 100, 50}; only the point and the margin vary.
    // The code is widened to int so that failures show a number.
    const auto border = [isOnBorder](TPoint p, std::uint32_t margin) {
        return [=]() mutable {
            TRect r{0, 0, 100, 50};
            return int{isOnBorder(&p, &r, margin)};
        };
    };
    // The point (6, 6) lies within the diamond's bounds of 5 to 15, but its upper left side runs
    // along x + y = 15 and 6 + 6 = 12 falls short of it. A test of the bounds alone would accept
    // it.
    RunCases<bool>({
        {"square: inside", inside(kSquare, {5, 5}), true},
        {"square: near a corner", inside(kSquare, {1, 1}), true},
        {"square: bottom right corner", inside(kSquare, {10, 10}), true},
        {"square: on the left edge fails its slope test", inside(kSquare, {0, 5}), false},
        {"square: above", inside(kSquare, {5, -1}), false},
        {"square: right of it", inside(kSquare, {11, 5}), false},
        {"square: below", inside(kSquare, {5, 11}), false},
        {"square: left of it", inside(kSquare, {-1, 5}), false},
        {"diamond: centre", inside(kDiamond, {10, 10}), true},
        {"diamond: in the bounds but outside", inside(kDiamond, {6, 6}), false},
        {"one point: itself", inside({{3, 3}, {3, 3}, {3, 3}, {3, 3}}, {3, 3}), true},
        {"one point: another", inside({{3, 3}, {3, 3}, {3, 3}, {3, 3}}, {3, 4}), false},
    });
    // The sides are matched in a fixed order. (1, 1) is within 3 of both top and left and yields
    // 1, and (-2, 52) is near bottom and left and yields 3, so top and bottom come before left.
    RunCases<int>({
        {"border: top", border({50, 1}, 3), 1},
        {"border: left", border({-2, 25}, 3), 4},
        {"border: right", border({102, 25}, 3), 2},
        {"border: bottom", border({50, 52}, 3), 3},
        {"border: none inside", border({50, 25}, 3), 0},
        {"border: top before left near a corner", border({1, 1}, 3), 1},
        {"border: bottom before left near a corner", border({-2, 52}, 3), 3},
        {"border: one past the margin", border({50, 4}, 3), 0},
        {"border: margin 0 on the line", border({100, 20}, 0), 2},
    });

    const auto area = Geom<decltype(Geom_RotRectArea)>("Geom_RotRectArea");
    // Here sides are plain distances between corners. The square gives 10 x 10 = 100, while
    // Geom_RectArea would count both edges; the diamond's sides are the square root of 50 long,
    // which gives 50.
    RunCases<double>({
        {"area: square",
         [&] {
             TRotRect r = kSquare;
             return area(&r);
         },
         100.0},
        {"area: diamond",
         [&] {
             TRotRect r = kDiamond;
             return area(&r);
         },
         50.0},
        {"area: a point",
         [&] {
             // All corners coincide at the origin, so both side lengths are 0 and the area has to
             // be 0, not the 1 that counting both edges would give.
             TRotRect r{};
             return area(&r);
         },
         0.0},
    });

    const auto toRotable = Geom<decltype(Geom_RectToRotable)>("Geom_RectToRotable");
    const auto rotate = Geom<decltype(Geom_RotateRect)>("Geom_RotateRect");
    const auto rotateByMid = Geom<decltype(Geom_RotateRectByMidPoint)>("Geom_RotateRectByMidPoint");
    const auto fitBounds = Geom<decltype(Geom_FitRotRectIntoBounds)>("Geom_FitRotRectIntoBounds");
    const auto moveRot = Geom<decltype(Geom_MoveRotRect)>("Geom_MoveRotRect");
    const auto moveRotByMid =
        Geom<decltype(Geom_MoveRotRectByMidPoint)>("Geom_MoveRotRectByMidPoint");
    TPoint origin{0, 0};
    // Corners keep their field names when they turn. A quarter turn of the diamond about (10, 10)
    // takes TopLeft from (10, 5) to (15, 10), the old place of TopRight, and the other corners
    // follow in the same way; the record is not sorted afterwards.
    RunCases<TRotRect>({
        {"to rotable: of the normalised rectangle",
         [&] {
             TRect r{10, 5, 0, 0};
             TRotRect out{};
             toRotable(&r, &out);
             return out;
         },
         {{0, 0}, {10, 0}, {10, 5}, {0, 5}}},
        {"rotate: angle 0 leaves it",
         OnRotRect({{1, 2}, {30, 4}, {5, 6}, {7, 80}},
                   [&](TRotRect* r) { rotate(r, 0.0, &origin); }),
         {{1, 2}, {30, 4}, {5, 6}, {7, 80}}},
        {"rotate: quarter turn about the origin",
         OnRotRect({{0, -5}, {5, 0}, {0, 5}, {-5, 0}},
                   [&](TRotRect* r) { rotate(r, kPi / 2, &origin); }),
         {{5, 0}, {0, 5}, {-5, 0}, {0, -5}}},
        {"rotate by mid point: quarter turn",
         OnRotRect(kDiamond, [&](TRotRect* r) { rotateByMid(r, kPi / 2); }),
         {{15, 10}, {10, 15}, {5, 10}, {10, 5}}},
        {"fit into bounds: centred and scaled half-way",
         OnRotRect({{0, 0}, {9, 0}, {9, 9}, {0, 9}},
                   [&](TRotRect* r) {
                       // Bounds of 30 x 20 with both edges counted, so the two axes leave
                       // different room for the 10 x 10 square, and the expected result is wider
                       // than it is high.
                       TRect b{100, 100, 129, 119};
                       fitBounds(r, &b);
                   }),
         {{105, 103}, {123, 103}, {123, 116}, {105, 116}}},
        {"fit into bounds: same size only moves",
         OnRotRect({{0, 0}, {9, 0}, {9, 9}, {0, 9}},
                   [&](TRotRect* r) {
                       // Has the same size as the square, 10 x 10, so the scaling has nothing to
                       // do and the corners just shift by (20, 30).
                       TRect b{20, 30, 29, 39};
                       fitBounds(r, &b);
                   }),
         {{20, 30}, {29, 30}, {29, 39}, {20, 39}}},
        {"move",
         OnRotRect(kDiamond, [&](TRotRect* r) { moveRot(r, 1, -2); }),
         {{11, 3}, {16, 8}, {11, 13}, {6, 8}}},
        {"move by mid point",
         OnRotRect(kDiamond, [&](TRotRect* r) { moveRotByMid(r, 0, 0); }),
         {{0, -5}, {5, 0}, {0, 5}, {-5, 0}}},
    });

    const auto toRect = Geom<decltype(Geom_RotableToRect)>("Geom_RotableToRect");
    const auto moveRect = Geom<decltype(Geom_MoveRect)>("Geom_MoveRect");
    const auto moveTo = Geom<decltype(Geom_MoveRectTo)>("Geom_MoveRectTo");
    const auto moveByMid = Geom<decltype(Geom_MoveRectByMidPoint)>("Geom_MoveRectByMidPoint");
    // The bounding rectangle takes the smallest and largest corner coordinates, 5 and 15 on both
    // axes for the diamond. Moving to a place shifts both corners alike: left 9 goes to 100, a
    // shift of 91, so right 0 becomes 91 and the rectangle stays reversed.
    RunCases<TRect>({
        {"bounding rectangle",
         [&] {
             TRotRect r = kDiamond;
             TRect out{};
             toRect(&r, &out);
             return out;
         },
         {5, 5, 15, 15}},
        {"move", OnRect({0, 0, 9, 9}, [&](TRect* r) { moveRect(r, 5, -5); }), {5, -5, 14, 4}},
        {"move to",
         OnRect({0, 0, 9, 9}, [&](TRect* r) { moveTo(r, 100, 200); }),
         {100, 200, 109, 209}},
        {"move to: a reversed rectangle keeps its shape",
         OnRect({9, 9, 0, 0}, [&](TRect* r) { moveTo(r, 100, 100); }),
         {100, 100, 91, 91}},
        {"move by mid point",
         OnRect({0, 0, 9, 9}, [&](TRect* r) { moveByMid(r, 0, 0); }),
         {-5, -5, 4, 4}},
    });
}
