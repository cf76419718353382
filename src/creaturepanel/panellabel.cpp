#include "creaturepanel/panellabel.h"

namespace {

// Far more than the texts of a fight's stat blocks; when reached, the hints are measured anew.
constexpr int MaximumTexts = 4096;

struct HintsKey
{
    QString text;
    PanelLabel::Setting setting;

    bool operator==(const HintsKey &other) const
    {
        return text == other.text && setting == other.setting;
    }
};

size_t qHash(const HintsKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.text, key.setting.font.pixelSize(), key.setting.wordWrap,
                      key.setting.frameWidth);
}

QHash<HintsKey, PanelLabel::Hints> &hintsOfAllLabels()
{
    static QHash<HintsKey, PanelLabel::Hints> hints;
    return hints;
}

} // namespace

bool PanelLabel::Setting::operator==(const Setting &other) const
{
    return wordWrap == other.wordWrap && alignment == other.alignment && margin == other.margin
        && indent == other.indent && format == other.format && policy == other.policy
        && minimumSize == other.minimumSize && maximumSize == other.maximumSize
        && contentsMargins == other.contentsMargins && frameWidth == other.frameWidth
        && font == other.font && direction == other.direction && styleSheet == other.styleSheet;
}

PanelLabel::Setting PanelLabel::setting() const
{
    return {wordWrap(), alignment(), margin(), indent(), textFormat(), sizePolicy(),
            minimumSize(), maximumSize(), contentsMargins(), frameWidth(), font(),
            layoutDirection(), styleSheet()};
}

PanelLabel::Hints *PanelLabel::keptHints() const
{
    // An empty label sizes as a text only once it showed one: it is measured itself.
    if (!pixmap().isNull() || text().isEmpty())
        return nullptr;
    // Polishing may set the font, as the label's own measuring polishes it first.
    ensurePolished();
    QHash<HintsKey, Hints> &all = hintsOfAllLabels();
    const HintsKey key{text(), setting()};
    auto kept = all.find(key);
    if (kept != all.end())
        return &*kept;
    if (all.size() >= MaximumTexts)
        all.clear();
    return &*all.insert(key, {QLabel::sizeHint(), QLabel::minimumSizeHint(), {}});
}

QSize PanelLabel::sizeHint() const
{
    const Hints *hints = keptHints();
    return hints ? hints->size : QLabel::sizeHint();
}

QSize PanelLabel::minimumSizeHint() const
{
    const Hints *hints = keptHints();
    return hints ? hints->minimum : QLabel::minimumSizeHint();
}

int PanelLabel::heightForWidth(int width) const
{
    const Hints *hints = keptHints();
    if (!hints)
        return QLabel::heightForWidth(width);
    const auto kept = hints->heights.constFind(width);
    if (kept != hints->heights.cend())
        return *kept;
    const int height = QLabel::heightForWidth(width);
    // Looked up again: measuring may have kept other hints, which moves them.
    if (Hints *measured = keptHints())
        measured->heights.insert(width, height);
    return height;
}
