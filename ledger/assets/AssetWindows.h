#pragma once

class TEquipmentRecordItemWnd;
class TEquipmentRecordWnd;
class TFixedAssetWnd;
class TFixedAssetsRecordWnd;

// The program's windows of the fixed assets and the equipment record: one of each, made on first
// use with the program's services and kept until the program releases its windows.
TFixedAssetsRecordWnd& FixedAssetsRecordWnd();
TFixedAssetWnd& FixedAssetWnd();
TEquipmentRecordWnd& EquipmentRecordWnd();
TEquipmentRecordItemWnd& EquipmentRecordItemWnd();
