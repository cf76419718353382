#pragma once

class QLineEdit;

// A single-line text keeps one line: every line break typed, pasted or set into the line edit
// becomes a space, so that the text shows as one line wherever it goes later (a history row, a
// creature panel, the player's display).
void keepOneLine(QLineEdit *edit);
