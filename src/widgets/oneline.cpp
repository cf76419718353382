#include "widgets/oneline.h"

#include <QLineEdit>
#include <QValidator>

namespace {

bool isLineBreak(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::LineSeparator
           || c == QChar::ParagraphSeparator;
}

// A validator that never refuses: it only rewrites the text. A line ending of two characters
// becomes one space; the cursor keeps its place in the text.
class OneLineValidator : public QValidator
{
public:
    using QValidator::QValidator;

    State validate(QString &input, int &position) const override
    {
        const QLatin1String crLf("\r\n");
        position -= int(input.left(position).count(crLf));
        input.replace(crLf, QLatin1String(" "));
        for (QChar &c : input) {
            if (isLineBreak(c))
                c = QLatin1Char(' ');
        }
        return Acceptable;
    }
};

} // namespace

void keepOneLine(QLineEdit *edit)
{
    edit->setValidator(new OneLineValidator(edit));
}
