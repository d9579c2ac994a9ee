/*
 * Holds the function pointers through which the program calls typeset.so, and sets or clears them
 * as one group. InitTypesetter loads the library and looks up each variable by its own name;
 * FreeTypesetter empties the variables and lets the library go. Both walk the same list in
 * ForEachVariable, so a variable absent from that list would stay null.
 */
#include "RendererBinding.h"

#include "LibraryUnits.h"

TTypeset_CreateObject Typeset_CreateObject = nullptr;
TTypeset_FreeObject Typeset_FreeObject = nullptr;
TTypeset_LoadXML Typeset_LoadXML = nullptr;
TTypeset_BuildTree Typeset_BuildTree = nullptr;
TTypeset_Paginate Typeset_Paginate = nullptr;
TTypeset_Render Typeset_Render = nullptr;
TTypeset_RenderRange Typeset_RenderRange = nullptr;
TTypeset_Reset Typeset_Reset = nullptr;
TTypeset_GetSavedPagesFileCount Typeset_GetSavedPagesFileCount = nullptr;
TTypeset_GetSavedPagesFiles Typeset_GetSavedPagesFiles = nullptr;
TTypeset_GetDocTitle Typeset_GetDocTitle = nullptr;
TTypeset_GetPageCount Typeset_GetPageCount = nullptr;
TTypeset_SetScale Typeset_SetScale = nullptr;
TTypeset_SetKey Typeset_SetKey = nullptr;
TTypeset_Encode Typeset_Encode = nullptr;
TTypeset_Decode Typeset_Decode = nullptr;
TTypeset_GetChildNodeCount Typeset_GetChildNodeCount = nullptr;
TTypeset_GetChildNodes Typeset_GetChildNodes = nullptr;
TTypeset_GetNodeType Typeset_GetNodeType = nullptr;
TTypeset_GetPropertyCount Typeset_GetPropertyCount = nullptr;
TTypeset_GetPropertyName Typeset_GetPropertyName = nullptr;
TTypeset_GetPropertyValue Typeset_GetPropertyValue = nullptr;
TTypeset_FindPropertyIndex Typeset_FindPropertyIndex = nullptr;

namespace {

// Applies fill to every variable with its entry point name, in binding order.
template <typename Fill> void ForEachVariable(Fill&& fill)
{
// Passes the variable together with its own spelling, so renaming a variable also changes the
// entry point that is looked up.
#define LG_TYPESET_VARIABLE(name) fill(name, #name);
    LG_TYPESET_VARIABLE(Typeset_CreateObject)
    LG_TYPESET_VARIABLE(Typeset_FreeObject)
    LG_TYPESET_VARIABLE(Typeset_LoadXML)
    LG_TYPESET_VARIABLE(Typeset_BuildTree)
    LG_TYPESET_VARIABLE(Typeset_Paginate)
    LG_TYPESET_VARIABLE(Typeset_Render)
    LG_TYPESET_VARIABLE(Typeset_RenderRange)
    LG_TYPESET_VARIABLE(Typeset_Reset)
    LG_TYPESET_VARIABLE(Typeset_GetSavedPagesFileCount)
    LG_TYPESET_VARIABLE(Typeset_GetSavedPagesFiles)
    LG_TYPESET_VARIABLE(Typeset_GetDocTitle)
    LG_TYPESET_VARIABLE(Typeset_GetPageCount)
    LG_TYPESET_VARIABLE(Typeset_SetScale)
    LG_TYPESET_VARIABLE(Typeset_SetKey)
    LG_TYPESET_VARIABLE(Typeset_Encode)
    LG_TYPESET_VARIABLE(Typeset_Decode)
    LG_TYPESET_VARIABLE(Typeset_GetChildNodeCount)
    LG_TYPESET_VARIABLE(Typeset_GetChildNodes)
    LG_TYPESET_VARIABLE(Typeset_GetNodeType)
    LG_TYPESET_VARIABLE(Typeset_GetPropertyCount)
    LG_TYPESET_VARIABLE(Typeset_GetPropertyName)
    LG_TYPESET_VARIABLE(Typeset_GetPropertyValue)
    LG_TYPESET_VARIABLE(Typeset_FindPropertyIndex)
#undef LG_TYPESET_VARIABLE
}

// The lambda takes auto& because each variable has its own function pointer type and must be
// changed in place.
void ClearVariables()
{
    ForEachVariable([](auto& variable, const char*) { variable = nullptr; });
}

} // namespace

// The unit is built on the first call and shared by all later ones.
TLibraryUnit& Typesetlib()
{
    static TLibraryUnit unit({u"typeset.so", kTypesetEntryPoints, u"Cannot initialize typeset.so",
                              u"Cannot initialize typeset.so."});
    return unit;
}

void InitTypesetter(const QString& path)
{
    // Cleared first, so that when Init throws, no pointer from an earlier binding remains.
    ClearVariables();
    Typesetlib().Init(path);
    ForEachVariable([](auto& variable, const char* name) {
        // decltype gives a reference to the pointer here; the cast needs the plain pointer type.
        variable =
            reinterpret_cast<std::remove_reference_t<decltype(variable)>>(Typesetlib().Entry(name));
    });
}

void FreeTypesetter()
{
    // The pointers go before the library does, so none is left pointing into unloaded code.
    ClearVariables();
    Typesetlib().Free();
}
