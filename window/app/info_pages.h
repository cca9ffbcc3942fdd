#pragma once

class QWidget;

// The page "Помощь" with the short user manual.
QWidget* buildHelpPage(QWidget* parent);
// The page "О программе".
QWidget* buildAboutPage(QWidget* parent);
