#pragma once

#include <QString>

// The usage word of the displays ("At-Will", "Encounter" ... "Daily"); a recharge usage is
// followed by the images of the die faces it recharges on. Empty for usage 0 and unknown codes.
QString usageText(int usage);
// One image element per die face from the usage's recharge number up to 6.
QString rechargeDiceHtml(int usage);
// Rich text from a file that may hold a few inline tags: those tags, entities and the built-in
// stat-block symbols (such as the recharge dice) stay, every other markup character is escaped.
QString inlineHtml(const QString &text);
