#include "statblock/statblocktoken.h"

#include "core/textutil.h"

bool isCapitalisedWord(const StatBlockToken &token)
{
    return token.isWord() && !token.text.isEmpty() && token.text.at(0).isUpper();
}

int tokenNumber(const StatBlockToken &token)
{
    if (token.isDieFace())
        return token.type - StatBlockToken::DieFaceOne + 1;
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
