// The main window: menu bar, toolbar, the main picture and the status line under it.
#pragma once

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QSet>
#include <functional>
#include <QMenu>
#include <QString>
#include <QToolBar>
#include <QToolButton>

#include <functional>

class Bildfeld;

class Menue : public QMainWindow {
    Q_OBJECT
public:
    // Creates the main window (in place of an earlier one), runs its start-up and makes it the main
    // window of the run. The window is not shown yet.
    static Menue& starten();
    // The main window of the run, or nullptr.
    static Menue* aktuell();
    // Destroys the main window (the end of main(), and of each test).
    static void entfernen();

    ~Menue() override;

    // Connects a menu item to the opener of its dialog (the toolbar follows the item).
    void verbinde(QAction* punkt, std::function<void()> oeffner);
    // The items connected to an opener so far.
    QSet<QAction*> verbunden;

    // Menus. The five object menus carry the suffix "Menue", their plain names being the records.
    QMenu *datei, *PunktMenue, *GeradeMenue, *HerstellenG, *EbeneMenue, *HerstellenE, *KugelMenue, *HerstellenK,
        *VektorMenue, *HerstellenV, *Lula, *Winkel, *Lage, *bild, *Zeichnen, *Extras;

    // Menu items, by their names. A dialog's opener is connected to its item's triggered signal; the
    // toolbar buttons trigger the items, so they follow.
    QAction *neu, *Laden, *Speichern, *drucken, *Bildspeichern, *Beenden;
    QAction *AnzeigenP, *XPv, *MPQ, *Punktspiegeln, *Geradenspiegelung, *spiegelEP;
    QAction *AnzeigenG, *g2P, *gPV, *gPph, *hPparalE, *gPsE, *gspiegelE, *gdurchkoordE;
    QAction *AnzeigenE, *E3P, *EP2RV, *EPNV, *Egh, *EausPing, *EPsg, *EPparF, *EAbstd, *EspiegelnE, *Espur, *TangE,
        *TankparE, *Polare;
    QAction *AnzeigenK, *KausMP, *KausMuT, *Kaus4P, *KBrad, *KspiegelnE;
    QAction *AnzeigenV, *VPQ, *vuv, *Linuv, *Linuvw, *skalarpr, *VF, *LK, *venorm, *Vlaenge;
    QAction *WVV, *WPAQ;
    QAction *PP, *LPG, *LPE, *LPK, *LGG, *LGE, *LGK, *LEE, *LEK, *LKK;
    QAction *ZP, *ZG, *gPQ, *sPQ, *Einheiten, *Bildloeschen;
    QAction *LGS, *Dreieck, *pruefeparallelo, *Vpyr, *Vpyr4, *KVol, *Update, *infodats;

    QToolBar* Toolbar1;
    Bildfeld* Picture1;
    QLabel* Label1;

    // The help file, registered by its path only.
    QString Hilfedatei;

    // The toolbar button with this key ("neu", "punkt", ..., "spe"), or nullptr.
    QToolButton* Toolbarknopf(const QString& schluessel) const;
    // Runs the command of the button with this key; any other key does nothing.
    void Toolbar1ButtonClick(const QString& schluessel);

    // The exit question; true when the program ends.
    bool BeendenFragen();
    // Whether the exit question has ended the program.
    bool beendet() const { return beendet_; }

    // The data-file commands (tests put their own in place).
    std::function<bool(const QString& dialogTitel)> datenSpeichern;
    std::function<void()> datenLaden;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    Menue();
    void menuesAnlegen();
    void toolbarAnlegen();
    void FormLoad();
    void programmBeenden();

    bool beendet_ = false;
};
