# The language texts of these windows, with their embedded Polish fallbacks.
add_library(listtexts STATIC
    ListTexts.cpp ListTexts.h
    PeriodTexts.cpp PeriodTexts.h)
target_include_directories(listtexts PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(listtexts PUBLIC dbvalues Qt6::Core PRIVATE project_options)

# Column filters, period presets and the multi-value dictionary without widgets (listfilters);
# the CSV exchange engine (csvexchange).
add_library(listfilters STATIC
    ListFilterBaseFrame.cpp ListFilterBaseFrame.h
    MultifilterDictionary.cpp MultifilterDictionary.h
    PeriodPresets.cpp PeriodPresets.h
    ListSearch.cpp ListSearch.h)
target_include_directories(listfilters PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(listfilters PUBLIC listframework dataobjects dbvalues foundation Qt6::Core
    PRIVATE project_options)

add_library(csvexchange STATIC
    CsvExchangeUtility.cpp CsvExchangeUtility.h
    CsvFile.cpp CsvFile.h)
target_include_directories(csvexchange PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(csvexchange PUBLIC dataobjects dbvalues foundation runtime Qt6::Core
    PRIVATE exportvalues textcodec_core xmlkit project_options)

lg_add_test(listfilters_tests SOURCES
    tests/ListFilter_test.cpp
    tests/MultifilterDictionary_test.cpp
    tests/PeriodPresets_test.cpp
    LIBS listfilters)
lg_add_test(csvexchange_tests SOURCES
    tests/CsvExchangeUtility_test.cpp
    ${CMAKE_SOURCE_DIR}/core/protocol/tests/ProtocolTestModel.cpp
    LIBS csvexchange requestprotocol objectstore xmlkit textcodec_core)
if(TARGET csvexchange_tests)
    target_include_directories(csvexchange_tests PRIVATE ${CMAKE_SOURCE_DIR}/core/protocol/tests)
endif()

# What the CSV and export option windows do, without widgets.
add_library(exchangewindowlogic STATIC
    CsvExchangeRun.cpp CsvExchangeRun.h
    ExportOptions.cpp ExportOptions.h)
target_include_directories(exchangewindowlogic PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(exchangewindowlogic PUBLIC csvexchange listtexts ui_services Qt6::Core
    PRIVATE appfoundation project_options)
lg_add_test(exchangewindowlogic_tests SOURCES
    tests/CsvExchangeRun_test.cpp
    tests/ExportOptions_test.cpp
    ${CMAKE_SOURCE_DIR}/core/protocol/tests/ProtocolTestModel.cpp
    LIBS exchangewindowlogic requestprotocol objectstore xmlkit ui_testing)
if(TARGET exchangewindowlogic_tests)
    target_include_directories(exchangewindowlogic_tests PRIVATE
        ${CMAKE_SOURCE_DIR}/core/protocol/tests)
endif()

# The filter windows and frames.
add_library(listfilterwindows STATIC
    ListFilterWidget.cpp ListFilterWidget.h
    ListFilterWnd.cpp ListFilterWnd.h
    ListAutoSearchFilterWnd.cpp ListAutoSearchFilterWnd.h
    ListBoolFilterWnd.cpp ListBoolFilterWnd.h
    ListDateRangeFilterWnd.cpp ListDateRangeFilterWnd.h
    ListDictionaryFilterWnd.cpp ListDictionaryFilterWnd.h
    ListMonthFilterWnd.cpp ListMonthFilterWnd.h
    ListPeriodFilterWnd.cpp ListPeriodFilterWnd.h
    ListMultifilterPickerWnd.cpp ListMultifilterPickerWnd.h
    ListMultifilterWnd.cpp ListMultifilterWnd.h
    ListHeaderMultifilterWnd.cpp ListHeaderMultifilterWnd.h
    PanelPeriodFilterWnd.cpp PanelPeriodFilterWnd.h
    ListSearchFrame.cpp ListSearchFrame.h
    GridFilterBinding.cpp GridFilterBinding.h
    ObjListSidePanelFrame.cpp ObjListSidePanelFrame.h)
target_include_directories(listfilterwindows PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(listfilterwindows PUBLIC listfilters listtexts windowframework appfoundation
    Qt6::Widgets
    PRIVATE project_options)
set_target_properties(listfilterwindows PROPERTIES AUTOMOC ON)
lg_add_test(listfilterwindows_tests GUI SOURCES
    tests/FilterWindows_test.cpp
    tests/ListSearch_test.cpp
    tests/ListsTestSupport.cpp tests/ListsTestSupport.h
    LIBS listfilterwindows ui_testing)
if(TARGET listfilterwindows_tests)
    # The date fields are typed key by key.
    find_package(Qt6 REQUIRED COMPONENTS Test)
    target_link_libraries(listfilterwindows_tests PRIVATE Qt6::Test)
endif()

# The owned-objects frames over the editable list view.
add_library(objectsframes STATIC
    ObjectPickWindow.h
    ObjectListPickWindow.cpp ObjectListPickWindow.h
    ObjectsFrame.cpp ObjectsFrame.h
    ObjectsCheckFrame.cpp ObjectsCheckFrame.h)
target_include_directories(objectsframes PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(objectsframes PUBLIC listview listframeworkwindows windowframework listtexts
    appfoundation dataobjects Qt6::Widgets
    PRIVATE pixkit_api project_options)
set_target_properties(objectsframes PROPERTIES AUTOMOC ON)
lg_add_test(objectsframes_tests GUI SOURCES
    tests/ObjectsFrame_test.cpp
    tests/ListsAtRest_test.cpp
    tests/ListsTestSupport.cpp tests/ListsTestSupport.h
    ${CMAKE_SOURCE_DIR}/core/protocol/tests/ProtocolTestModel.cpp
    LIBS objectsframes requestprotocol objectstore xmlkit windows_testing ui_testing)
if(TARGET objectsframes_tests)
    target_include_directories(objectsframes_tests PRIVATE ${CMAKE_SOURCE_DIR}/core/protocol/tests)
    # Enter is pressed key by key.
    find_package(Qt6 REQUIRED COMPONENTS Test)
    target_link_libraries(objectsframes_tests PRIVATE Qt6::Test)
    add_dependencies(objectsframes_tests pixkit)
endif()

# The export option windows, the report format and PDF parameter windows, and the save windows
# of the book-style exports.
add_library(exportwindows STATIC
    ExportReportBaseWnd.cpp ExportReportBaseWnd.h
    CsvReportWnd.cpp CsvReportWnd.h
    HtmlReportWnd.cpp HtmlReportWnd.h
    XlsReportWnd.cpp XlsReportWnd.h
    PdfReportWnd.cpp PdfReportWnd.h
    PrintReportWnd.cpp PrintReportWnd.h
    PrintReportFormatWnd.cpp PrintReportFormatWnd.h
    PdfExportParamsWnd.cpp PdfExportParamsWnd.h
    CsvWnd.cpp CsvWnd.h
    SaveBookWnds.cpp SaveBookWnds.h)
target_include_directories(exportwindows PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(exportwindows PUBLIC exchangewindowlogic listframework windowframework
    Qt6::Widgets PRIVATE project_options)
set_target_properties(exportwindows PROPERTIES AUTOMOC ON)
lg_add_test(exportwindows_tests GUI SOURCES
    tests/ExportWindows_test.cpp
    tests/CsvWnd_test.cpp
    ${CMAKE_SOURCE_DIR}/core/protocol/tests/ProtocolTestModel.cpp
    LIBS exportwindows requestprotocol objectstore xmlkit ui_testing)
if(TARGET exportwindows_tests)
    target_include_directories(exportwindows_tests PRIVATE ${CMAKE_SOURCE_DIR}/core/protocol/tests)
endif()

# The multilingual dictionary editor over the owned-objects frame; the dictionary combo frame of
# the window framework reaches it through its entry-editor interface.
add_library(dictionaryentryeditor STATIC
    MultiLingualDictionaryEditFrame.cpp MultiLingualDictionaryEditFrame.h
    MultiLingualDictionaryEditWnd.cpp MultiLingualDictionaryEditWnd.h)
target_include_directories(dictionaryentryeditor PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(dictionaryentryeditor PUBLIC objectsframes windowframework Qt6::Widgets
    PRIVATE project_options)
set_target_properties(dictionaryentryeditor PROPERTIES AUTOMOC ON)
lg_add_test(dictionaryentryeditor_tests GUI SOURCES
    tests/MultiLingualDictionaryEdit_test.cpp
    LIBS dictionaryentryeditor ui_testing)
if(TARGET dictionaryentryeditor_tests)
    add_dependencies(dictionaryentryeditor_tests pixkit)
endif()

lg_add_fuzzer(grid_filters SOURCES ${CMAKE_SOURCE_DIR}/fuzz/grid_filters.cpp
    LIBS listframework listfilterwindows ui_testing)
