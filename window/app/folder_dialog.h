#pragma once

#include <QString>

#include <memory>

class QFileDialog;
class QWidget;

// The dialog in which the user picks an enterprise's folder, starting in `start`: folders only,
// with the kind of each entry ("Тип") named in Russian where the dialog is Qt's own.
std::unique_ptr<QFileDialog> makeFolderDialog(QWidget* parent, const QString& start);
