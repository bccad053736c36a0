// The "einzeichnen" box beside an add button of the trace-point and piercing-point dialogs.
#pragma once

#include <QCheckBox>

#include <cstdint>

// After an object was added: when the box is ticked the object's draw flag is set and the main
// picture redrawn; the box is cleared either way.
void Einzeichnen(QCheckBox* haken, std::int16_t& zeichnenFlag);
