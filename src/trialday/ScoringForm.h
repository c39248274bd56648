#pragma once

#include "storage/ClassCodes.h"
#include "trialday/ResultsClass.h"
#include "trialday/ScoringChoices.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <string>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QMenuBar;
class QModelIndex;
class QPlainTextEdit;
class QPushButton;
class QTabBar;
class QTableView;
class RecordNavigatorWidget;
class TableModel;
class Tdmod;

// What the obedience and the rally score windows share: trial tabs and the
// class list, Load Entries, the scores grid typed from the keyboard alone
// (Enter saves the record and moves on; from the seventh column to the fifth
// column of the next dog), find and go-to, the orders of the Index menu,
// Calculate Placings and the status texts. Every score goes through the
// class's score rules (ResultsSaving) as the record is saved.
class ScoringForm : public QDialog
{
    Q_OBJECT
public:
    ~ScoringForm() override;

    ClassCodes::Section section() const { return section_; }
    const std::optional<LoadedClass>& loadedClass() const { return loaded_; }

    QTabBar* trialTabs() const { return tabs_; }
    QComboBox* classList() const { return classList_; }
    QPushButton* loadButton() const { return loadButton_; }
    QLabel* selectLabel() const { return selectLabel_; }
    QLabel* linkNote() const { return linkNote_; }
    QPlainTextEdit* instructions() const { return instructions_; }
    QTableView* grid() const { return grid_; }
    TableModel& model() const { return *model_; }
    RecordNavigatorWidget* navigator() const { return navigator_; }
    QPushButton* findButton() const { return findButton_; }
    QPushButton* goToButton() const { return goToButton_; }
    QPushButton* placingsButton() const { return placingsButton_; }
    QPushButton* printButton() const { return printButton_; }
    QPushButton* closeButton() const { return closeButton_; }
    QLabel* showPanel() const { return showPanel_; }
    QLabel* recordPanel() const { return recordPanel_; }
    QLabel* indexPanel() const { return indexPanel_; }
    QAction* action(const QString& caption) const;
    QMenu* tasksMenu() const { return tasksMenu_; }

    // --- What the buttons and menus do --------------------------------------
    void selectTrial(int index);
    void loadEntries();
    // Enter in the grid: saves the record and moves one column on, or to the
    // fifth column of the next dog.
    void enterPressed();
    // Saves the record being typed, if any; false when the save failed.
    bool saveRecord();
    void find();
    void goToArmband();
    void calculatePlacings();
    void orderByArmband();
    void orderByPlacings();
    void orderByRegistration();

    static inline const QString kSelectClass = QStringLiteral("Select the Class ");
    static inline const QString kSelectThenLoad =
        QStringLiteral("Select Class then press LOAD ENTRIES button");
    static QStringList instructionsBeforeLoading();

protected:
    ScoringForm(Tdmod& data, ClassCodes::Section section, QWidget* parent);
    // The rest of the window the section decides.
    void build();
    virtual QString caption() const = 0;
    virtual QString linkNoteText() const = 0;
    virtual QStringList instructionsAfterLoading() const = 0;
    virtual QString printCaption() const = 0;
    virtual void addReportMenu(QMenu* report) = 0;
    virtual void addViewMenu(QMenuBar* bar);
    virtual void printClass() = 0;
    virtual bool linkNoteShown(const LoadedClass& cls) const = 0;
    virtual std::string armbandOrderOf(const LoadedClass& cls) const = 0;
    // The grid's columns after NUR #, Breed, Armband and the link code.
    virtual QStringList scoreFields() const = 0;
    virtual QStringList scoreTitles() const = 0;

    void showEvent(QShowEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

    // Catalog with scores (both sections): the preferences it needs, the
    // class filter lifted while the catalog window reads every result.
    void openCatalogWithScores(void (*open)(Tdmod&, QWidget*, std::optional<ClassCodes::Section>));
    // Runs a step of a command; a failure is shown, never thrown on.
    void run(const std::function<void()>& step);
    // An item that needs a loaded class.
    void enableWithClass(QAction* action);
    // Report: the catalog with scores, previewed (the caption differs per
    // section) or printed as a booklet or on full pages.
    void addCatalogWithScores(QMenu* report, const QString& previewCaption);
    // Report, "Print Ribbon Labels": the ribbon labels of the loaded class.
    void addRibbonLabels(QMenu* report);
    void refreshGrid();
    void showRecord();
    void setIndexStatus(const QString& order);

    Tdmod& data_;
    const ClassCodes::Section section_;
    std::optional<LoadedClass> loaded_;
    QList<ScoringChoices::TrialTab> trialTabList_;
    QList<ScoringChoices::ScoringClass> classes_;

private:
    void activate();
    void setLoadedControls(bool loaded);
    void followGrid(const QModelIndex& current);
    void moveToCell(int row, int column);
    void setOrder(const std::string& tag, const QString& status, QAction* check);
    std::optional<std::uint32_t> askAndFind(ResultsFind::By by, QString& remembered);

    QTabBar* tabs_;
    QComboBox* classList_;
    QPushButton* loadButton_;
    QLabel* selectLabel_;
    QLabel* linkNote_;
    QPlainTextEdit* instructions_;
    QTableView* grid_;
    TableModel* model_ = nullptr;
    RecordNavigatorWidget* navigator_;
    QPushButton* findButton_;
    QPushButton* goToButton_;
    QPushButton* placingsButton_;
    QPushButton* printButton_;
    QPushButton* closeButton_;
    QLabel* hintPanel_;
    QLabel* showPanel_;
    QLabel* recordPanel_;
    QLabel* indexPanel_;
    QMenu* tasksMenu_ = nullptr;
    QList<QAction*> classActions_; // enabled once a class is loaded
    QAction* armbandOrder_ = nullptr;
    QAction* placingsOrder_ = nullptr;
    QAction* registrationOrder_ = nullptr;
    bool syncingGrid_ = false;
    bool activated_ = false;
};
