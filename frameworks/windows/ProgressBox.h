#pragma once

class QPainter;

// The 15 × 15 check-box pictures that boolean cells are painted with. States: 1 checked,
// 0 half-checked, -1 unchecked; any other state draws nothing.
void DrawProgressBox(QPainter& canvas, int x, int y, int state);
// Centred in the rectangle whose corners are inclusive; a smaller rectangle gets the picture at
// its top-left corner.
void DrawProgressBoxCentered(QPainter& canvas, int left, int top, int right, int bottom, int state);
