#pragma once

#include <initializer_list>

// The debug windows give their fixed sizes for the GUI's own font at scale 1; drawn, the sizes
// grow with the font, so a figure keeps its room at any font scale.
float kzImGuiScaled(float pixels);
// Widths of the current column set's first columns, scaled; when they would not leave the
// last column any room they shrink in proportion, so every column stays in the window.
void kzImGuiSetColumnWidths(std::initializer_list<float> pixels);
