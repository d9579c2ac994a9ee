/*
 * Binds the library units to working, missing and incomplete libraries, and checks the calls
 * through their entry points and the texts of their refusals. The tests reach the units through
 * shared accessors, so a test that binds one also frees it. Refusal turns both outcomes of a
 * binding into a text, which lets one table of cases cover them.
 */
#include "LibraryUnits.h"

#include "Exception.h"
#include "Shapemath.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString Refusal(TLibraryUnit& unit, const QString& path)
{
    try {
        unit.Init(path);
    } catch (const Exception& e) {
        // A refused unit has to end up unbound, not half bound.
        EXPECT_FALSE(unit.IsBound());
        return e.Message();
    }
    return u"bound"_s;
}

TEST(LibraryUnits, ShapemathBindsAndCalls)
{
    InitShapemathLib(QStringLiteral(LG_BINARY_DIR "/shapemath.so"));
    shapemath::TRect rect{10, 20, 40, 25};
    // Both edges belong to the rectangle: 40 - 10 + 1 = 31 wide and 25 - 20 + 1 = 6 high.
    EXPECT_EQ(LG_ENTRY(Shapemathlib(), Geom_RectWidth)(&rect), 31);
    EXPECT_EQ(LG_ENTRY(Shapemathlib(), Geom_RectHeight)(&rect), 6);
    // Binding again resolves afresh; the entry points stay usable.
    InitShapemathLib(QStringLiteral(LG_BINARY_DIR "/shapemath.so"));
    EXPECT_EQ(LG_ENTRY(Shapemathlib(), Geom_RectWidth)(&rect), 31);
    FreeShapemath();
    EXPECT_THROW(LG_ENTRY(Shapemathlib(), Geom_RectWidth), EInvalidOperation);
}

TEST(LibraryUnits, RefusalTexts)
{
    struct Case
    {
        TLibraryUnit& Unit;
        QString Path;
        QString Text;
    };
    // The final full stop tells two failures apart: without it the library file was not found,
    // with it the file lacks an entry point.
    const Case cases[] = {
        {Shapemathlib(), u"/nonexistent/shapemath.so"_s, u"Cannot initialize shapemath.so"_s},
        {Shapemathlib(), QStringLiteral(SHAPEMATH_LACKING_DIR "/shapemath.so"),
         u"Cannot initialize shapemath.so."_s},
        {Billvault(), u"/nonexistent/billvault.so"_s, u"Cannot initialize billvault.so"_s},
        {Billvault(), QStringLiteral(PROBES_DIR "/storage_stub_lacking.so"),
         u"Cannot initialize billvault.so."_s},
        {Billvault(), QStringLiteral(PROBES_DIR "/storage_stub_complete.so"), u"bound"_s},
        {Stockvault(), u"/nonexistent/stockvault.so"_s, u"Cannot initialize stockvault.so"_s},
        {Stockvault(), QStringLiteral(PROBES_DIR "/storage_stub_lacking.so"),
         u"Cannot initialize stockvault.so."_s},
        {Stockvault(), QStringLiteral(PROBES_DIR "/storage_stub_complete.so"), u"bound"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Path.toStdString());
        EXPECT_EQ(Refusal(c.Unit, c.Path), c.Text);
        // Freed after a refusal too, so that the next case starts with an unbound unit.
        c.Unit.Free();
    }
}

TEST(LibraryUnits, ProgramFolderPath)
{
    EXPECT_TRUE(ProgramLibraryPath(Billvault()).endsWith(u"/billvault.so"_s));
}

} // namespace
