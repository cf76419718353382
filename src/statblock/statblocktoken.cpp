#include "statblock/statblocktoken.h"

#include "core/textutil.h"

namespace {

// Most numbers are a few plain digits, maybe signed: read here without a copy of the text.
// False for anything else, which QString reads.
bool readPlainNumber(QStringView text, int &value)
{
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        text = text.mid(1);
    // Nine digits cannot overflow an int.
    if (text.isEmpty() || text.size() > 9)
        return false;
    int number = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
        number = number * 10 + (c.unicode() - u'0');
    }
    value = negative ? -number : number;
    return true;
}

} // namespace

int tokenNumber(const StatBlockToken &token)
{
    if (token.isDieFace())
        return token.type - StatBlockToken::DieFaceOne + 1;
    if (int value = 0; readPlainNumber(token.text, value))
        return value;
    QString digits = token.text;
    digits.remove(QLatin1Char(','));
    digits.remove(QLatin1Char('.'));
    bool ok = false;
    const int value = digits.toInt(&ok);
    return ok ? value : 0;
}

int tokenDieValue(const StatBlockToken &token)
{
    if (token.isDieFace())
        return token.type - StatBlockToken::DieFaceOne + 1;
    if (token.text.isEmpty())
        return 0;
    const int digit = token.text.at(0).digitValue();
    return digit < 0 ? 0 : digit;
}

void capitalizeToken(StatBlockToken &token)
{
    if (token.isWord())
        token.text = capitalizeFirst(token.text);
}
