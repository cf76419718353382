#pragma once

#include "powereditors/powerstages.h"
#include "widgets/windowsanddialogs.h"

#include <QList>
#include <QWidget>

class Creature;
class CreaturePower;
class DynamicLabel;
class EffectCreaturesHeader;
class PickListInterface;
class PickListWidget;
class QAbstractItemView;
class QLabel;
class QListWidgetItem;
class QMenu;
class QToolButton;
class TabHandler;

// Where the candidates of the miss list come from.
enum class MissSource {
    Targets = 0,          // the creatures hit: missing one takes it out of the hit list
    PotentialTargets = 1, // every creature the hit range's target kind allows
    AllCreatures = 2,     // every creature of the initiative order
};

// Where the game master chooses the creatures a power's results reach: for the result list
// shown (hit, miss or effect) the candidates on the left and the creatures chosen on the
// right, with buttons and arrow keys to move them across. Every move is written at once into the
// header's result lists, which are the only record of the choice. After each change the choice
// is checked against the power's target kind and counts, the prompt says what to select (in red
// when the choice does not fit), the encounter's selection follows what the game master looks
// at, and the owner is told.
class TargetPickerWidget : public QWidget, public WindowsAndDialogs, public StagePicker
{
    Q_OBJECT

public:
    // owner and power may be null; header and power must outlive the picker.
    TargetPickerWidget(PickListInterface *owner, EffectCreaturesHeader *header,
                       CreaturePower *power);
    ~TargetPickerWidget() override;

    // Shared by every picker for the whole run; Targets at start, never stored.
    static MissSource missSource();
    static void setMissSource(MissSource source);

    // Rebuilds both lists for the result list (none keeps the list shown); returns the
    // validation message.
    QString showList(std::optional<PowerProgram::List> list);
    PowerProgram::List listShown() const { return m_list; }
    // The encounter's selection, the prompt and the miss source button brought up to date;
    // returns the validation message, "" when the choice fits.
    QString updatePrompt();
    // Whether the choice of a result list fits the power's target kind and count; message and
    // tooFew are written when not null.
    bool validateTargets(PowerProgram::List list, QString *message = nullptr,
                         bool *tooFew = nullptr) const;

    bool containsFocus() const override;
    bool wantsMoreTargets(PowerProgram::List list) override;
    void focusList(bool pickList) override;
    void selectFirstRowIfNone(bool pickList) override;
    bool picksMissedFromTargets() const override;
    void clearSelectionOf(QAbstractItemView *view);
    void addStages(PowerStages *stages);
    void addToTabHandler(TabHandler *handler);

    PickListWidget *pickList() const { return m_pickList; }
    PickListWidget *targetList() const { return m_targetList; }
    DynamicLabel *promptLabel() const { return m_promptLabel; }
    QToolButton *missSourceButton() const { return m_missSourceButton; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void addToTargetClicked();
    void removeFromTargetClicked();
    void addAllClicked();
    void removeAllClicked();
    void pickerDoubleClicked(QListWidgetItem *item);
    void targetDoubleClicked(QListWidgetItem *item);
    void applyTextClicked();
    void missSourceClicked();
    void selectionChanged();
    void onFocusChanged(QWidget *old, QWidget *now);

private:
    PickListWidget *createList(const QString &name);
    QToolButton *createMoveButton(const QString &text, Qt::ArrowType arrow);
    void setToolTips();
    QList<Creature *> candidates() const;
    void moveItems(const QList<QListWidgetItem *> &items, bool toTargets);
    void addToCurrentList(Creature *creature);
    void removeFromCurrentList(Creature *creature);
    void afterMove();
    void syncEncounterSelection();
    bool hasMissSteps() const;

    PickListInterface *m_owner;
    EffectCreaturesHeader *m_header;
    CreaturePower *m_power;
    PowerProgram::List m_list = PowerProgram::List::Hit;
    PickListWidget *m_pickList;
    PickListWidget *m_targetList;
    QToolButton *m_addButton;
    QToolButton *m_removeButton;
    QToolButton *m_addAllButton;
    QToolButton *m_removeAllButton;
    DynamicLabel *m_promptLabel;
    QLabel *m_listLabel;
    QToolButton *m_missSourceButton;
};
