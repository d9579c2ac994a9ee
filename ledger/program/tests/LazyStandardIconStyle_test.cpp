// The bars' extension arrows, made when first drawn, are the pictures the style itself gives,
// in the direction asked for when the icon was made.
#include "LazyStandardIconStyle.h"

#include <QIcon>
#include <QImage>
#include <QStyleFactory>
#include <QStyleOption>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

QImage Picture(const QIcon& icon)
{
    return icon.pixmap(16, 16).toImage();
}

TEST(LazyStandardIconStyle, GivesTheBaseStylesExtensionArrowsInTheAskedDirection)
{
    const std::unique_ptr<QStyle> base(QStyleFactory::create(u"Fusion"_s));
    LazyStandardIconStyle owned(QStyleFactory::create(u"Fusion"_s));
    const QStyle& lazy = owned;
    for (const QStyle::StandardPixmap arrow :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            SCOPED_TRACE(int(arrow) * 10 + int(direction));
            QStyleOption option;
            option.direction = direction;
            const QImage expected = Picture(base->standardIcon(arrow, &option));
            ASSERT_FALSE(expected.isNull());
            // The option is gone before the picture is first asked for, as a bar's is.
            auto gone = std::make_unique<QStyleOption>(option);
            const QIcon icon = lazy.standardIcon(arrow, gone.get());
            gone.reset();
            EXPECT_FALSE(icon.isNull());
            EXPECT_EQ(Picture(icon), expected);
        }
        EXPECT_EQ(Picture(lazy.standardIcon(arrow)), Picture(base->standardIcon(arrow)));
    }
    // Every other picture comes from the base style as it is.
    EXPECT_EQ(Picture(lazy.standardIcon(QStyle::SP_DirOpenIcon)),
              Picture(base->standardIcon(QStyle::SP_DirOpenIcon)));
}

} // namespace
