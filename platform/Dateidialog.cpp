/*
 * Prepares a QFileDialog from a DateiAuswahl before it is shown: the title, filter, start folder
 * and preset name, the open or save mode, and the detail view. For Qt's own dialog it also sizes
 * the columns and the window.
 */
#include "Dateidialog.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTreeView>

void DateidialogEinrichten(QFileDialog& dialog, const DateiAuswahl& a, bool speichern) {
    dialog.setWindowTitle(a.titel);
    dialog.setNameFilter(a.filter);
    dialog.setDirectory(a.ordner);
    // With a folder, the preset name is joined to it: "daten" and "a.dat" give "daten/a.dat".
    dialog.selectFile(a.ordner.isEmpty() ? a.name : a.ordner + "/" + a.name);
    dialog.setAcceptMode(speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(speichern ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (speichern) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setViewMode(QFileDialog::Detail);

    QTreeView* liste = dialog.findChild<QTreeView*>();
    if (!liste) return;  // a native dialog lays itself out
    QHeaderView* kopf = liste->header();
    kopf->setStretchLastSection(false);
    kopf->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int i = 1; i < kopf->count(); ++i) kopf->setSectionResizeMode(i, QHeaderView::ResizeToContents);
    // Room for the side bar, a name of some forty characters and the columns of size, type and date.
    const int zeichen = QFontMetrics(dialog.font()).averageCharWidth();
    // The size is never smaller than the dialog's current size. With an average character width of
    // 7 and a line height of 16 it asks for 910 by 576. It is then capped at nine tenths of the
    // primary screen's available area.
    QSize groesse(std::max(dialog.width(), 130 * zeichen), std::max(dialog.height(), 36 * QFontMetrics(dialog.font()).height()));
    if (const QScreen* schirm = QGuiApplication::primaryScreen())
        groesse = groesse.boundedTo(schirm->availableGeometry().size() * 9 / 10);
    dialog.resize(groesse);
}
