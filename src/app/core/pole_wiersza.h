// A single-line text field: a title, a heading, the comment, the user
// steel's name, the logo file. Whatever reaches it, typed, pasted or set,
// a line break in it becomes a blank, so that a field of one line never
// holds two (a settings file stores such a text as one line of its own).
#pragma once

class QLineEdit;

namespace app {

void Pole_jednowierszowe(QLineEdit* pole);

}  // namespace app
