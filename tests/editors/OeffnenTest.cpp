// The opening routine of every opener: order of the steps and the opener's final state.
#include "FensterTest.h"
#include "Oeffnen.h"
#include "Zustand.h"

namespace {

// A dialog whose handlers fight the opener: its check box ticks itself again when unticked, and
// its first box writes into the second and selects a list row.
class Widerspenstig : public Fenster {
public:
    Widerspenstig() : Fenster("Widerspenstig", "alt", 4000, 3000) {
        Check1 = kasten("an", 0, 0, 1500, 300);
        Text1 = textfeld(0, 400, 1500, 300);
        Text2 = textfeld(0, 800, 1500, 300);
        Label1 = beschriftung("", 0, 1200, 1500, 300);
        List1 = liste(2000, 0, 1800, 2000);
        connect(Check1, &QCheckBox::toggled, this, [this](bool an) {
            protokoll << QString("Check1 %1").arg(an);
            if (!an) Check1->setChecked(true);
        });
        connect(Text1, &QLineEdit::textChanged, this, [this](const QString& t) {
            protokoll << "Text1 " + t;
            Text2->setText("von Text1");
            M().DialogZustand = 5;
            if (List1->count() > 0) ZeileWaehlen(List1, 0);
        });
    }
    QCheckBox* Check1;
    QLineEdit *Text1, *Text2;
    QLabel* Label1;
    Liste* List1;
    QStringList protokoll;
};

class Oeffnen : public FensterTest {};

TEST_F(Oeffnen, ControlsEndShowingTheOpenersValuesWhateverTheHandlersDid) {
    Widerspenstig& w = Fenster::instanz<Widerspenstig>();
    w.Check1->setChecked(true);
    w.protokoll.clear();
    w.Label1->setText("alt");
    int danach = 0;
    nutzer.modal("Widerspenstig", [&](QWidget*) {
        EXPECT_EQ(M().DialogZustand, 0);
        EXPECT_EQ(danach, 0);
    });
    Oeffnung(w)
        .liste(w.List1, {"a", "b"})
        .text(w.Text2, "zwei")
        .text(w.Text1, "eins")
        .haken(w.Check1, false)
        .beschriftung(w.Label1, "bitte wählen")
        .titel("neu")
        .schritt([&] { w.protokoll << "Schritt"; })
        .dialogZustandNull()
        .ereignisse()
        .danach([&] { ++danach; })
        .zeigen();

    // The handlers ran, in the order of the opener's steps.
    EXPECT_EQ(w.protokoll, QStringList({"Text1 eins", "Check1 0", "Check1 1", "Schritt"}));
    EXPECT_EQ(w.Text1->text(), "eins");
    EXPECT_EQ(w.Text2->text(), "zwei");
    EXPECT_FALSE(w.Check1->isChecked());
    EXPECT_EQ(w.Label1->text(), "bitte wählen");
    EXPECT_EQ(w.windowTitle(), "neu");
    EXPECT_EQ(w.List1->count(), 2);
    EXPECT_EQ(GewaehlteZeile(w.List1), -1);
    EXPECT_EQ(nutzer.modaleFenster, QStringList({"Widerspenstig"}));
    EXPECT_EQ(danach, 1);
}

}  // namespace
