#pragma once

#include "creaturepanel/creaturedisplay.h"
#include "powerdialogs/creatureinterface.h"
#include "powerdialogs/effectcreaturesheader.h"
#include "powerdialogs/powereditinterface.h"
#include "widgets/filechooser.h"
#include "widgets/tabhandler.h"
#include "widgets/windowsanddialogs.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

#include <memory>

class CharacterListModel;
class CharacterView;
class EventSignaler;
class MessageLine;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QSplitter;
class QTabWidget;
class QToolButton;
class ResizableScrollArea;
struct CreatureData;

// The character editor, "Character Creator": the library of player characters with a filtered
// list, the selected character's stat block, and tabs to edit it as text, field by field, its
// powers, and the outside character-builder file it follows. The characters are the library's
// own creatures, the ones that fight in the encounter, so an edit shows everywhere at once;
// their files change only with "Save All", and "Revert All" goes back to them.
class CharacterWindow : public QWidget,
                        public PowerEditInterface,
                        public CreatureInterface,
                        public WindowsAndDialogs
{
    Q_OBJECT

public:
    static constexpr int TextTab = 0;
    static constexpr int DetailsTab = 1;
    static constexpr int PowersTab = 2;
    static constexpr int ImportTab = 3;

    explicit CharacterWindow(QWidget *parent = nullptr);
    ~CharacterWindow() override;

    // The program's character editor, Globals::characterWindow, made on the first call.
    static CharacterWindow *instance();

    // Where the file questions go; null gives the toolkit's dialogs back.
    void setFileChooser(FileChooser *chooser);
    // After an extended rest re-imported and reset the characters: every tab shows them anew.
    void refreshAll();
    // The number of characters with unsaved work (new, changed or marked deleted), and their
    // names joined by ", " in list order.
    static int unsavedNames(QString &names);

    void rebuildPowerWidget(PowerStep *focus, int tab, int hitScroll, int missScroll,
                            int effectScroll, bool fresh, bool keep) override;
    void powerStepChanged(PowerStep *step) override;
    void originChanged(Creature *) override {}
    void powerChanged(bool full) override;

public slots:
    // Removes the files of deleted characters and writes the new and changed ones, without a
    // question; false when one of them failed, which then keeps its flags.
    bool onSaveAll();
    void onRevertAll();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void onPowerChecked();
    void onFilterChanged(QObject *watched);
    void onCharacterListChanged();
    void onCharacterSelectionChanged();
    void onCreatureChanged(Creature *creature);
    void onNewCharacter();
    void onAddFromFile();
    void onDeleteCharacter();
    void onCharacterStatsChanged();
    void onWriteableClicked();
    void onSelectPortrait();
    void onNameChanged();
    void onNameFinished();
    void onSelectImport();
    void onRefreshImport();
    void onSaveAllClicked();
    void onPowerClicked(Creature *creature, CreaturePower *power);

private:
    // The panes and tabs (characterwindow.cpp, characterdetails.cpp).
    QWidget *listPane();
    QWidget *editorPane();
    QWidget *textTab();
    QWidget *detailsTab();
    QWidget *identityFrame();
    QWidget *defensesGroup();
    QWidget *healthGroup();
    QWidget *actionsGroup();
    QWidget *abilitiesGroup();
    QWidget *powersTab();
    QWidget *importTab();
    // A field of the details tab, named for tests and style sheets, whose every change the
    // setter takes to the selected character.
    QSpinBox *fieldBox(const char *name, int max, int min, void (Creature::*setter)(int));
    QComboBox *fieldCombo(const char *name, bool editable, const QStringList &items,
                          void (Creature::*setter)(const QString &));
    QLineEdit *fieldEdit(const char *name, void (Creature::*setter)(const QString &));

    Creature *selectedCharacter() const;
    void storeGeometry() const;
    void updateButtons();
    void updateSaveButtons();
    // Fills every field from the character, or clears and disables them without one.
    void showCharacter(Creature *creature);
    void showImportFields(Creature *creature);
    void showPortraitFields(Creature *creature);
    // A change of the selected character from elsewhere, in its tabs and stat block.
    void showChangedCharacter(Creature *creature);
    // What changes of the characters left undone while the window was hidden.
    void showChangesWhileHidden();
    // The character's new state in the text box, the stat block, the list and the buttons.
    void showEdit(Creature *creature);
    void putText(const QString &text);
    void fieldChanged(const std::function<void(Creature *)> &change);
    void limitCurrentValues(Creature *creature, bool hitPoints, bool surges);
    // Why the name cannot be the character's: blank, not a name a library lists, or another
    // character's. An empty text when it can.
    struct NameRefusal
    {
        QString title;
        QString text;
    };
    static NameRefusal nameRefusal(const Creature *character, const QString &name);
    void renameCharacter(Creature *character, const QString &name);
    // A name or a text the user typed that could not be taken yet is settled once the user is
    // done: the character keeps what it had, and an alert says why.
    void settleTypedName();
    void settleTypedText();
    void settleTypedEdits();
    void discardTypedEdits();
    // Shows the character as changed: with data, its new record, else only its name.
    void acceptChange(Creature *creature, const CreatureData *data);
    static bool readTypedText(const QString &text, const Creature *character,
                              CreatureData &parsed);
    bool importFile(Creature *creature, const QString &path, bool merge);
    bool importChosenFile(Creature *creature, const QString &path, bool merge);
    // The powers page (characterpowers.cpp).
    CreaturePower *shownPower() const;
    void startPowerCheck(int milliseconds);
    // Renders the owner's text again when the shown power changed since the last time; true
    // when it did.
    bool commitPowerEdits();
    // Keeps the shown power for the same character, else shows none.
    void setPowerOwner(Creature *creature);
    void showPower(Creature *creature, CreaturePower *power, int tab);
    void saveAll(QStringList &failed);

    DialogFileChooser m_dialogChooser;
    FileChooser *m_chooser = &m_dialogChooser;
    std::unique_ptr<EventSignaler> m_filterSignaler;
    QSplitter *m_splitter = nullptr;
    CharacterListModel *m_listModel = nullptr;
    CharacterView *m_listView = nullptr;
    QLineEdit *m_filterEdit = nullptr;
    QTabWidget *m_tabs = nullptr;
    // Set while the window changes a character or fills its widgets from one: the signals its
    // own changes cause are not taken for the user's edits.
    bool m_updating = false;
    bool m_wasShown = false;
    // Characters changed while the window was hidden: shown when it shows again.
    bool m_changedWhileHidden = false;
    CreatureDisplay m_display{true, false};
    QPlainTextEdit *m_statBlockEdit = nullptr;
    QCheckBox *m_writeableBox = nullptr;
    MessageLine *m_textMessage = nullptr;
    // The text last put into the box: when the box holds something else, the user is typing a
    // text that does not read yet, which a change of the character from elsewhere keeps.
    QString m_shownText;

    QLabel *m_portraitLabel = nullptr;
    QPushButton *m_portraitSelectButton = nullptr;
    QLabel *m_portraitFileLabel = nullptr;
    QLineEdit *m_nameEdit = nullptr;
    MessageLine *m_nameMessage = nullptr;
    // The character whose name the user is typing, and its name before; null while none is.
    QPointer<Creature> m_nameOwner;
    QString m_nameBeforeEdit;
    // The character whose text box holds a text naming another character, not taken yet, and
    // why.
    QPointer<Creature> m_waitingTextOwner;
    NameRefusal m_waitingTextRefusal;
    QComboBox *m_classCombo = nullptr;
    QComboBox *m_raceCombo = nullptr;
    QComboBox *m_roleCombo = nullptr;
    QSpinBox *m_levelBox = nullptr;
    QSpinBox *m_armourClassBox = nullptr;
    QSpinBox *m_fortitudeBox = nullptr;
    QSpinBox *m_reflexBox = nullptr;
    QSpinBox *m_willBox = nullptr;
    QSpinBox *m_maxHitPointsBox = nullptr;
    QSpinBox *m_hitPointsBox = nullptr;
    QSpinBox *m_healingSurgesBox = nullptr;
    QSpinBox *m_surgesLeftBox = nullptr;
    QSpinBox *m_surgeValueBox = nullptr;
    QLineEdit *m_speedEdit = nullptr;
    QSpinBox *m_initiativeBox = nullptr;
    QSpinBox *m_actionPointsLeftBox = nullptr;
    QSpinBox *m_actionPointsBox = nullptr;
    QSpinBox *m_perceptionBox = nullptr;
    QSpinBox *m_insightBox = nullptr;
    QSpinBox *m_strengthBox = nullptr;
    QSpinBox *m_constitutionBox = nullptr;
    QSpinBox *m_dexterityBox = nullptr;
    QSpinBox *m_intelligenceBox = nullptr;
    QSpinBox *m_wisdomBox = nullptr;
    QSpinBox *m_charismaBox = nullptr;
    QComboBox *m_alignmentCombo = nullptr;
    QLineEdit *m_languagesEdit = nullptr;
    // Every field of the details tab, enabled together with a selected character.
    QList<QWidget *> m_fields;

    // The power shown on the powers page, known by its owner and name.
    ResizableScrollArea *m_powerArea = nullptr;
    QPointer<Creature> m_powerOwner;
    QString m_powerName;
    QPointer<QWidget> m_powerWidget;
    EffectCreaturesHeader m_powerHeader;
    QTimer m_powerCheckTimer;
    // The shown power's text as last rendered into its owner's text.
    QString m_lastPowerText;
    TabHandler m_tabHandler;

    QLabel *m_importFileLabel = nullptr;
    QLabel *m_importPathLabel = nullptr;
    QPushButton *m_importSelectButton = nullptr;
    QCheckBox *m_autoImportBox = nullptr;
    QPushButton *m_refreshButton = nullptr;

    QToolButton *m_newButton = nullptr;
    QToolButton *m_addFromFileButton = nullptr;
    QToolButton *m_deleteButton = nullptr;
    QToolButton *m_revertAllButton = nullptr;
    QToolButton *m_saveAllButton = nullptr;
};
