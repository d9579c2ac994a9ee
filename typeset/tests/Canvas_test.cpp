// The item base on a real canvas: fonts and line heights with one registered font, clipping,
// rotation, off-screen bitmaps, the reference device's resolution and the render results.

#include "ContextBitmap.h"
#include "Document.h"
#include "ItemKinds.h"
#include "RequiredTools.h"
#include "TypesetLibrary.h"
#include "Typesetter.h"

#include <QFontDatabase>
#include <QImage>

#include <gtest/gtest.h>

#include <cstring>

using namespace Qt::StringLiterals;

namespace {

constexpr char kFontFile[] = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";

class TypesetCanvas : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        QFontDatabase::addApplicationFont(QString::fromLatin1(kFontFile));
    }

    void SetUp() override
    {
        LG_REQUIRE(!QFontDatabase::applicationFontFamilies(0).isEmpty(), kFontFile);
        FImage.fill(Qt::white);
        TDocument::SetDevice(nullptr);
        TDocument::SetCanvas(&FCanvas);
        TDocument::SetResolution(96);
        TDocument::SetScale(1.0);
    }
    void TearDown() override { TDocument::SetCanvas(nullptr); }

    bool Build(TTypesetter& r, const char* markup)
    {
        r.SetCanvas(&FCanvas);
        r.SetResolution(96);
        return r.LoadXML(markup, std::strlen(markup)) && r.BuildTree();
    }

    QImage FImage{200, 200, QImage::Format_RGB32};
    Canvas FCanvas{FImage};
};

} // namespace

TEST_F(TypesetCanvas, LineHeightsFollowFontAndLineSpacing)
{
    TTypesetter r;
    ASSERT_TRUE(Build(r, R"(<document><body>
        <p fontface="Liberation Sans" fontsize="20px" interln="200" margin-bottom="0.5ln"/>
        <p fontface="Liberation Sans" fontsize="20px" interln="50"/></body></document>)"));
    r.Paginate(false);
    auto* p1 = dynamic_cast<TPara*>(r.Document()->GetPageItem(0)->GetItem(0));
    auto* p2 = dynamic_cast<TPara*>(r.Document()->GetPageItem(0)->GetItem(1));
    ASSERT_TRUE(p1 && p2);
    FCanvas.SelectFont({u"Liberation Sans"_s, 20});
    const int expected = FCanvas.TextExtent(u"XYZxyz"_s).height();
    ASSERT_GT(expected, 0);
    EXPECT_EQ(p1->GetLineHeight(), expected);
    EXPECT_EQ(p1->GetLinePitch(), 2 * expected);
    EXPECT_EQ(p2->GetLinePitch(), expected - expected / 2);
    EXPECT_DOUBLE_EQ(p1->Margin.Bottom->GetValue(), std::trunc(0.5 * expected + 0.5));
}

TEST_F(TypesetCanvas, FontsNestAndPutThePreviousFontBack)
{
    TDocument document(nullptr);
    TPage& page = document.AddPage();
    page.FontFace.Parse(u"Liberation Sans"_s);
    page.FontSize.Parse(u"30px"_s);
    page.FontBold.Parse(u"on"_s);
    page.FontColor.Parse(u"red"_s);
    const FontSpec before{u"Before"_s, 11};
    FCanvas.SelectFont(before);
    page.SelectFont();
    page.SelectFont();
    EXPECT_EQ(FCanvas.Font().Height, 30);
    EXPECT_EQ(FCanvas.Font().Weight, 700);
    page.ReleaseFont();
    EXPECT_EQ(FCanvas.Font().Height, 30);
    page.ReleaseFont();
    EXPECT_EQ(FCanvas.Font(), before);
    page.ReleaseFont(); // unbalanced: nothing happens
    EXPECT_EQ(FCanvas.Font(), before);
}

TEST_F(TypesetCanvas, ReferenceDeviceGivesTheResolution)
{
    QImage printerLike(10, 10, QImage::Format_RGB32);
    printerLike.setDotsPerMeterX(23622); // 600 dpi
    printerLike.setDotsPerMeterY(23622);
    Canvas device(printerLike);
    TDocument::SetDevice(&device);
    EXPECT_EQ(TDocument::GetEffectiveResolution(), 600u);
    TDocument::SetScale(0.5);
    EXPECT_EQ(TDocument::GetEffectiveResolution(), 300u);
    TDocument::SetDevice(nullptr);
    TDocument::SetResolution(96);
    TDocument::SetScale(1.25);
    EXPECT_EQ(TDocument::GetEffectiveResolution(), 120u);
}

TEST_F(TypesetCanvas, ClipIsSetAndRestored)
{
    TDocument document(nullptr);
    TPage& page = document.AddPage();
    page.OffsetX = 5;
    const ClipState before = FCanvas.Clip();
    page.SetClipRect({10, 10, 50, 40});
    ASSERT_TRUE(FCanvas.Clip().has_value());
    EXPECT_EQ(*FCanvas.Clip(), QRect(15, 10, 35, 30)); // the offset moves only the left edge
    page.RestoreClip();
    EXPECT_EQ(FCanvas.Clip(), before);
}

TEST_F(TypesetCanvas, RotationDrawsThroughABitmapAndRestoresTheCanvas)
{
    TDocument document(nullptr);
    TPage& page = document.AddPage();
    auto& rect = static_cast<TRect&>(*page.CreateContentChild(etRect));
    rect.Left.Parse(u"100px"_s);
    rect.Top.Parse(u"100px"_s);
    rect.Width.Parse(u"40px"_s);
    rect.Height.Parse(u"10px"_s);
    rect.Rotation.Parse(u"90"_s);
    rect.BeginRotation();
    Canvas* bitmap = TDocument::GetCanvas();
    ASSERT_NE(bitmap, &FCanvas);
    EXPECT_EQ(rect.Left.GetValue(), 0);
    bitmap->FillRect(GdiRect{0, 0, 40, 10}, Qt::blue);
    rect.EndRotation();
    EXPECT_EQ(TDocument::GetCanvas(), &FCanvas);
    EXPECT_EQ(rect.Left.GetValue(), 100);
    // Turned upright, centred on the box: 10 wide and 40 high around (119, 104).
    EXPECT_EQ(FImage.pixelColor(119, 88), QColor(Qt::blue));
    EXPECT_EQ(FImage.pixelColor(130, 104), QColor(Qt::white));
}

TEST_F(TypesetCanvas, ContextBitmapDrawsStretched)
{
    CContextBitmap bitmap(&FCanvas, 4, 4, 24);
    ASSERT_NE(bitmap.GetDC(), nullptr);
    bitmap.Create(&FCanvas, 2, 2, 24); // the first one is freed
    EXPECT_EQ(bitmap.GetWidth(), 2);
    EXPECT_EQ(bitmap.GetBpp(), 24);
    bitmap.Clear(0x00FF00);
    bitmap.Draw(FCanvas, 10, 10, 20, 20);
    EXPECT_EQ(FImage.pixelColor(20, 20), QColor(0, 255, 0));
    EXPECT_EQ(FImage.pixelColor(31, 31), QColor(Qt::white));
    CContextBitmap invalid(&FCanvas, 0, 5, 24);
    EXPECT_EQ(invalid.GetDC(), nullptr);
    invalid.Clear(0);
    invalid.Draw(FCanvas, 0, 0, 5, 5);
}

TEST_F(TypesetCanvas, RenderAnswersWhatTheRunDid)
{
    TTypesetter r;
    ASSERT_TRUE(Build(r, "<document><body><p>x</p></body></document>"));
    r.Paginate(true);
    EXPECT_EQ(r.GetPageCount(), 1u);
    EXPECT_TRUE(r.Render());
    EXPECT_TRUE(r.RenderRange(3, 1));
    r.SetCanvas(nullptr); // nothing to draw on
    EXPECT_FALSE(r.Render());
    r.Reset();
    r.SetCanvas(&FCanvas);
    EXPECT_FALSE(r.Render());
    EXPECT_FALSE(r.RenderRange(1, 1));
}

namespace {

PAGEBREAKPARAMS gSeen{};
std::string gFolder;
QImage gNextImage(10, 10, QImage::Format_RGB32);
Canvas gNext(gNextImage);

std::int32_t HostBreak(PAGEBREAKPARAMS* params)
{
    gSeen = *params;
    gFolder = params->lpPageSaveDir;
    params->hCanvas = &gNext;
    params->bSavePagesToFiles = 1;
    params->bPageFileFormat = 4;
    params->lpPageSaveDir = "/tmp/pages";
    return 0;
}

} // namespace

TEST_F(TypesetCanvas, PageBreakBridgeAsksTheHost)
{
    auto& library = TypesetLibrary::Instance();
    const std::uint32_t handle = library.CreateObject();
    TObjectRecord& record = *library.Find(handle);
    const char markup[] = "<document><body/></document>";
    TYPESET settings{};
    settings.hCanvas = &FCanvas;
    settings.uResolution = 96;
    settings.lpPageBreakProc = &HostBreak;
    library.TransferSettings(record, settings);
    ASSERT_TRUE(record.Renderer->LoadXML(markup, sizeof markup - 1));
    ASSERT_TRUE(record.Renderer->BuildTree());
    record.Renderer->Paginate(false);
    TPageBreakStruct params;
    params.hCanvas = &FCanvas;
    EXPECT_FALSE(record.Renderer->Document()->NotifyPageBreak(params));
    EXPECT_EQ(gSeen.uRendObj, handle);
    EXPECT_EQ(gSeen.hCanvas, &FCanvas);
    EXPECT_EQ(gFolder, ""); // never null
    EXPECT_EQ(params.hCanvas, &gNext);
    EXPECT_TRUE(params.bSavePagesToFiles);
    EXPECT_EQ(params.bPageFileFormat, 4u);
    EXPECT_EQ(params.PageSaveDir, QByteArray("/tmp/pages"));
    settings.lpPageBreakProc = nullptr;
    library.TransferSettings(record, settings);
    record.Renderer->Paginate(false);
    EXPECT_TRUE(record.Renderer->Document()->NotifyPageBreak(params)); // no host: go on
    EXPECT_TRUE(library.FreeObject(handle));
}
