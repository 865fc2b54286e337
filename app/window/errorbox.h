#pragma once

// The one guard from an exception escaping a click to the error box.

#include <QString>
#include <functional>

namespace tarnholt {

// The title of the error box: the program's own name, "Tarnholt".
QString applicationTitle();

// Where a failure is shown. The program's is showErrorBox; tests pass their
// own, so that no box ever waits for a person.
using ErrorBox = std::function<void(const QString& title, const QString& text)>;

// A stop box with OK that keeps the other windows disabled until it closes.
void showErrorBox(const QString& title, const QString& text);

// Runs `work`. An exception ends it there and goes to `box` as its message and
// a full stop, under the application's title; the event loop then goes on.
// Nothing may escape into Qt's own frames, which are built without unwinding.
void runGuarded(const ErrorBox& box, const std::function<void()>& work);

}  // namespace tarnholt
