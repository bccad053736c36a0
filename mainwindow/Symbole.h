// The small pictures of the toolbar and of the window, drawn by the program itself.
#pragma once

#include <QIcon>
#include <QString>

// The picture of the toolbar button with this key; an empty icon for an unknown key.
QIcon ToolbarSymbol(const QString& schluessel);
// The window's own icon.
QIcon FensterSymbol();
