// Where a plane lies in the coordinate system: its trace points (Hilfspunkt1..3) and trace lines
// (Spurgerade12, Spurgerade13, Spurgerade23), as the trace-point dialog computed them for the plane
// chosen there, drawn into the plane picture, with the plane's equation and one or two sentences
// on its position (coordinate plane, a coordinate axis in the plane, parallel to axes and to a
// coordinate plane) in three labels.
#pragma once

#include <QString>

class Bildfeld;
class QLabel;

// The picture and the labels that the drawing writes.
struct Ebenenlagebild {
    Bildfeld* bild;
    QLabel* bereich;  // the range line of the frame
    QLabel* kopf;     // "Eigenschaften der Ebene  " and the coordinate equation
    QLabel* satz1;
    QLabel* satz2;
};

// How the picture is cleared before the traces are drawn.
enum class Rahmen {
    Laden,               // the frame on the blank background "leer.img"
    HintergrundPruefen,  // first made again when "leer.img" cannot be opened or read
};

struct Ebenenlage {
    bool gezeichnet = false;    // false: no trace line present, nothing drawn, no label changed
    bool zeichenfehler = false; // a position could not become a pixel; the rest was drawn
};

// Draws plane `ebene` (its number in the store; only its equation is read, the traces come from
// the shared records). With `allesZeichnen` every object flagged for drawing comes first. The
// dashed extensions are drawn only while DialogModus is 0 (DialogZustand := 1 when they are off,
// else 0, and stays so). Pending events run at the end.
Ebenenlage EbenenlageZeichnen(const Ebenenlagebild& z, int ebene, bool allesZeichnen, Rahmen rahmen);

// The blank background "leer.img" in the program folder: when it cannot be opened or read as a
// picture, the picture is whitened pixel by pixel and saved under that name.
void LeerbildSichern(Bildfeld& bild);

// 5 * Einheit as the range boxes show it.
QString BereichText();
