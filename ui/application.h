#pragma once

#include <QString>
#include <functional>

#include "ui/controls.h"

namespace tarnholt::ui {

// The application's title: the program file's name without folder and
// extension, its first character as stored and the rest in lower case.
QString ApplicationTitle();

// Shows a failure that escaped a handler: a stop box with the message and a
// full stop. Tests answer it through SetExceptionSink instead of a person.
void ShowException(const QString& message);
using ExceptionSink = std::function<void(const QString& title, const QString& text)>;
void SetExceptionSink(ExceptionSink sink);

// Wraps an event handler so that an exception ends it and is shown, and the
// message loop goes on.
Handler Guarded(Handler handler);

}  // namespace tarnholt::ui
