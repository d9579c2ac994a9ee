#include "StockvaultImplementation.h"

#include "GuiLingo.h"
#include "ObjectFactory.h"
#include "Paths.h"
#include "RendererBinding.h"
#include "TextcodecUnit.h"
#include "WmDataObjectFactory.h"

#include <QString>

using namespace Qt::StringLiterals;

TStockvault::~TStockvault() = default;

void TStockvault::Initialize()
{
    const QString folder = ProgramFolder() + u'/';
    const auto bind = [&folder](void (*init)(const QString&), const QString& file) {
        try {
            init(folder + file);
        } catch (...) {
            // A missing library costs the features that need it, not the load.
        }
    };
    bind(&InitGUILingo, u"lingo.so"_s);
    bind(&InitTextcodec, u"textcodec.so"_s);
    bind(&InitTypesetter, u"typeset.so"_s);
    RegisterDataObjectFactory(WmDataObjectFactory());
    SetDefaultDataObjectFactory(WmDataObjectFactory());
}

TStockvault& TheStockvault()
{
    static TStockvault instance;
    return instance;
}
