/*
 * Builds the plane picture window and redraws it. Every button that changes the drawing ends in
 * BereichLesen, which turns the typed range into the module's drawing unit and calls Comm8. Comm8
 * hands the window's picture and labels to EbenenlageZeichnen, together with the plane of the
 * selected list row. The toggles flip a module flag before they redraw, so the drawing reads the
 * new mode.
 */
#include "lageebene.h"

#include "Bildbefehle.h"
#include "Bildfeld.h"
#include "Objektspeicher.h"
#include "Parser.h"
#include "Zustand.h"

namespace {
// Bounds of the unit for this window's own range field: a unit of 20001 is a typed range of
// 100005.
constexpr double KleinsteEinheit = 1;
constexpr double GroessteEinheit = 20001;
}  // namespace

lageebene::lageebene() : Fenster("lageebene", "Lage der Ebene im Koordinatensystem", 9600, 8280) {
    // Inner picture 423 by 421 pixels with a 2-pixel frame, so the widget is 427 by 425.
    Picture1 = new Bildfeld(423, 421, 2, this);
    Picture1->setObjectName("Picture1");
    Picture1->move(Tw(120), Tw(120));
    Label1 = beschriftung("", 120, 6600, 6360, 300);
    Label2 = beschriftung("Eigenschaften der Ebene", 120, 6960, 9360, 300);
    Label3 = beschriftung("", 120, 7320, 9360, 300);
    Label4 = beschriftung("", 120, 7680, 9360, 300);

    Label5 = beschriftung("zeichnen von 0 bis", 6840, 240, 2400, 300);
    Text1 = textfeld(6840, 540, 1800, 330);
    Command3 = knopf("neu zeichnen", 6840, 960, 2400, 375);
    Command2 = knopf("nicht stricheln", 6840, 1560, 2400, 375);
    Command6 = knopf("Alles zeichnen", 6840, 2100, 2400, 375);
    Command4 = knopf("drucken", 6840, 2880, 2400, 375);
    Command5 = knopf("speichern", 6840, 3420, 2400, 375);
    Command1 = knopf("back", 6840, 5880, 2400, 375);

    connect(Command1, &QPushButton::clicked, this, [this] { zurueck(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Stricheln(); });
    connect(Command3, &QPushButton::clicked, this, [this] {
        M().Geaendert = 1;
        BereichLesen();
    });
    connect(Command4, &QPushButton::clicked, this, [this] { BildDruckenMelden(*Picture1); });
    connect(Command5, &QPushButton::clicked, this, [this] {
        BildSpeichern(*Picture1, {QStringLiteral("ebbild.bmp"), QStringLiteral("Kurven-Bitmap (*.bmp)"),
                                  QStringLiteral("Bild speichern unter...")});
    });
    connect(Command6, &QPushButton::clicked, this, [this] { AllesUmschalten(); });
}

Ebenenlagebild lageebene::Ziel() { return {Picture1, Label1, Label2, Label3, Label4}; }

Ebenenlage lageebene::Comm8() {
    return EbenenlageZeichnen(Ziel(), ObjektAusZeile2(Ebenenzeile), M().AllesZeichnenModus == 1, Rahmen::Laden);
}

void lageebene::zurueck() { entladen(); }

void lageebene::BereichLesen() {
    Modul& m = M();
    Bruch r = BruchAusText(S(Text1->text()));
    // A number too large for 32 bits has been reported; it counts as no range.
    m.Rechenfehler = 0;
    // An unreadable, zero or negative range counts as 5, which gives unit 1.
    if (r.Nenner == 0 || r.Zaehler <= 0) r = {5, 1};
    double U = Gleitwert(r) / 5;
    if (U < KleinsteEinheit || U > GroessteEinheit) {
        U = 1;
        Text1->setText("5");
    }
    m.Einheit = U;
    // The field is rewritten with BereichText() once the unit is set, so it shows that rather than
    // what was typed.
    Text1->setText(BereichText());
    // A trace that cannot become pixels is drawn as far as it goes; one more redraw, as after a
    // failed range, and then the picture stays as it is.
    if (Comm8().zeichenfehler) {
        Text1->setText(BereichText());
        Comm8();
    }
}

void lageebene::Stricheln() {
    Modul& m = M();
    // Any value other than 0 becomes 0; the caption then names the state a further click switches
    // to.
    m.DialogModus = m.DialogModus == 0 ? 1 : 0;
    Command2->setText(m.DialogModus == 1 ? "stricheln" : "nicht stricheln");
    BereichLesen();
}

void lageebene::AllesUmschalten() {
    Modul& m = M();
    m.AllesZeichnenModus = m.AllesZeichnenModus == 0 ? 1 : 0;
    // The plane number of the selected row, shown in the caption of the "all" mode as "nur E<k>
    // zeichnen".
    const int k = ObjektAusZeile2(Ebenenzeile);
    Command6->setText(m.AllesZeichnenModus == 1 ? "nur E" + QString::number(k) + " zeichnen" : "Alles zeichnen");
    BereichLesen();
}
