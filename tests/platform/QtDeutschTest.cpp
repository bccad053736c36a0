// Qt's own texts (file dialogs, standard buttons, the context menu of a text box) are German,
// whatever the language of the system the tests run on.
#include "Benutzer.h"
#include "FensterTest.h"
#include "Plattform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <memory>

namespace {

using QtDeutsch = FensterTest;

// Drops separators, the accelerator ampersands, and any shortcut text after a tab, so only the
// visible item names remain.
QStringList Texte(const QList<QAction*>& aktionen) {
    QStringList t;
    for (QAction* a : aktionen)
        if (!a->isSeparator()) t << a->text().remove('&').section('\t', 0, 0);
    return t;
}

TEST_F(QtDeutsch, TheRealSaveDialogSpeaksGerman) {
    ASSERT_TRUE(QtDeutschLaden());
    QStringList knoepfe, beschriftungen;
    bool gesehen = false;
    // The dialog the user really sees, answered by closing it as soon as it shows.
    QTimer::singleShot(0, [&] {
        // The timer fires inside the dialog's own event loop, so the dialog is the active modal
        // widget.
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // Without a dialog, gesehen stays false and the test fails below.
        if (!d) return;
        gesehen = true;
        for (auto* k : d->findChildren<QDialogButtonBox*>())
            for (QAbstractButton* b : k->buttons()) knoepfe << b->text().remove('&');
        for (auto* l : d->findChildren<QLabel*>()) beschriftungen << l->text().remove('&');
        // Rejecting the dialog makes it return no file name.
        d->reject();
    });
    // The real dialog is shown only while the scripted user is off.
    setzeBenutzer(nullptr);
    const std::optional<QString> antwort =
        benutzer().dateiSpeichern({"Daten speichern unter...", "Kalo-Daten (*.dat)", "kalodat.dat", ordner.path()});
    setzeBenutzer(&nutzer);
    ASSERT_TRUE(gesehen);
    EXPECT_FALSE(antwort.has_value());
    for (const char* k : {"Speichern", "Abbrechen"}) EXPECT_TRUE(knoepfe.contains(k)) << k;
    for (const char* l : {"Suchen in:", "Dateiname:", "Dateien des Typs:"})
        EXPECT_TRUE(beschriftungen.contains(l)) << l << " in " << beschriftungen.join(", ").toStdString();
}

TEST_F(QtDeutsch, ContextMenuOfATextBoxAndStandardButtonsAreGerman) {
    QLineEdit kasten;
    kasten.setText("1/2");
    // The caller owns the menu createStandardContextMenu returns, so unique_ptr deletes it.
    const std::unique_ptr<QMenu> menue(kasten.createStandardContextMenu());
    const QStringList punkte = Texte(menue->actions());
    for (const char* erwartet : {"Rückgängig", "Ausschneiden", "Kopieren", "Einfügen", "Alles auswählen"})
        EXPECT_TRUE(punkte.contains(QString::fromUtf8(erwartet))) << erwartet << " in " << punkte.join(", ").toStdString();

    // Ok is created but not checked; the other three buttons are.
    QDialogButtonBox leiste(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Yes | QDialogButtonBox::No);
    EXPECT_EQ(leiste.button(QDialogButtonBox::Cancel)->text().remove('&'), "Abbrechen");
    EXPECT_EQ(leiste.button(QDialogButtonBox::Yes)->text().remove('&'), "Ja");
    EXPECT_EQ(leiste.button(QDialogButtonBox::No)->text().remove('&'), "Nein");
}

}  // namespace
