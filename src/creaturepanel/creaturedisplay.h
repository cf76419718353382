#pragma once

#include "creaturepanel/panelbuilder.h"
#include "creaturepanel/panelstyles.h"
#include "model/creature.h"
#include "widgets/resizablescrollarea.h"
#include "widgets/windowsanddialogs.h"

#include <QGridLayout>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QPointer>

class CreaturePanelHost;
class CreaturePower;
class QLabel;
class QToolButton;
class QVBoxLayout;
class QWidget;

// One creature, or several selected ones, as a coloured stat block in a scroll area, and a small
// summary grid (portrait, name, status, boxes) that the library windows embed. It is not a
// widget: it owns both parts and hands them out.
//
// Requests only mark the block; it is rebuilt at the next refresh tick, so that a burst of
// changes costs one rebuild, and a tick without a request costs nothing. In template view
// (the library windows) the portrait is a button and the values are the stored ones.
class CreatureDisplay : public QObject, public WindowsAndDialogs
{
    Q_OBJECT

public:
    CreatureDisplay(bool templateView, bool withEffects);
    ~CreatureDisplay() override;

    QGridLayout *layout() const { return m_summaryLayout; }
    ResizableScrollArea *widget() const { return m_scrollArea; }
    // The alias labels reach the window through it; without a host they do nothing.
    void setHost(CreaturePanelHost *host) { m_host = host; }

    void setCreature(Creature *creature);
    void setCreatures(const QList<Creature *> &creatures);
    Creature *shownCreature() const { return m_shownCreature; }
    bool isRebuildPending() const { return m_rebuildPending; }

signals:
    void doPortraitClicked();
    void doPowerClicked(Creature *creature, CreaturePower *power);

public slots:
    void onRefreshTimer();
    void onSetUseAlias(int index);
    void onEditAlias(int index);
    void onSectionClicked(int key);

private slots:
    void onPowerPressed(CreaturePower *power);

private:
    void buildSummary();
    QLabel *summaryBox(const QString &title, bool wordWrap, int row, int maxHeight, int spacing);
    void refreshSummary();
    QWidget *newContainer(QVBoxLayout *&rows) const;
    void showContainer(QWidget *container, QVBoxLayout *rows);
    void rebuild();
    void rebuildMulti();
    void showRows(const QList<PanelRow> &rows, const QList<QPointer<Creature>> &creatures,
                  bool multi);
    void remakeRows(const QList<PanelRow> &rows, const QList<QPointer<Creature>> &creatures,
                    bool multi);
    bool showsRowsOf(bool multi) const;
    PanelRowWidgets makeRow(const PanelRow &row);
    Creature *aliasTarget(int index) const;

    void addHeader(PanelBuilder &builder, Creature *creature);
    void addStatistics(PanelBuilder &builder, Creature *creature, bool full, int index);
    void addAliasRow(PanelBuilder &builder, Creature *creature, int index);
    void addConditions(PanelBuilder &builder, Creature *creature);
    void addTrailingRows(PanelBuilder &builder, Creature *creature);

    // The power list (creaturedisplaypowers.cpp).
    void addPowers(PanelBuilder &builder, Creature *creature);
    void addPower(PanelBuilder &builder, PanelElement kind, CreaturePower *power, bool firstInGroup);
    PanelRowWidgets groupHeader(const PanelRow &row);
    PanelRowWidgets powerFrame(const PanelRow &row);
    PanelRowWidgets aliasRow(const PanelRow &row);

    const bool m_templateView;
    const bool m_withEffects;
    CreaturePanelHost *m_host = nullptr;

    bool m_rebuildPending = false;
    QPointer<Creature> m_requestedCreature;
    QPointer<Creature> m_shownCreature;
    QList<QPointer<Creature>> m_selectedCreatures;

    // The rows shown, their widgets, and the creatures and view they were made for.
    QPointer<QWidget> m_container;
    QList<PanelRow> m_rows;
    QList<PanelRowWidgets> m_rowWidgets;
    QList<QPointer<Creature>> m_rowsCreatures;
    bool m_rowsMulti = false;

    QPointer<ResizableScrollArea> m_scrollArea;
    QPointer<QGridLayout> m_summaryLayout;
    QToolButton *m_portraitButton = nullptr;
    QLabel *m_portraitLabel = nullptr;
    QLabel *m_nameLabel = nullptr;
    QLabel *m_statusLabel = nullptr;
    QLabel *m_levelLabel = nullptr;
    QLabel *m_typeLabel = nullptr;
    QLabel *m_defensesLabel = nullptr;
    QLabel *m_healthLabel = nullptr;
    QLabel *m_actionsLabel = nullptr;
    QLabel *m_effectsLabel = nullptr;
};
