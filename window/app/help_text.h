#pragma once

#include <QStringList>

// The short user manual shown on the help page.
QStringList helpText();
