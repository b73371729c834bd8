// SPDX-License-Identifier: MIT
#include "commands.h"

#include "controls.h"
#include "export_texts.h"
#include "fonts.h"
#include "units.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QToolTip>
#include <QVBoxLayout>

namespace gusset {

namespace {

constexpr auto CommandsName = u"calculatorCommands";

// Keys of the settings file that the application's names find: ~/.config/gusset/gusset.conf on
// Linux.
constexpr auto FolderKey = u"export/folder";
constexpr auto FormatKey = u"export/format";
constexpr auto ProjectKey = u"sheet/project";
constexpr auto DrawingNumberKey = u"sheet/drawingNumber";
constexpr auto EngineerKey = u"sheet/engineer";
constexpr auto ForceKey = u"check/force";
constexpr auto SteelKey = u"check/steel";
constexpr auto ElectrodeKey = u"check/electrode";

QString key(const char16_t* name) {
    return QString::fromUtf16(name);
}

// The dialogs and the menu speak Persian in the windows' face, laid out right to left: a menu's
// label stands at the right, its key at the left.
void inPersianFace(QWidget& widget) {
    widget.setFont(makeFont({.face = "@Arial Unicode MS", .points = 9.75f, .bold = false}));
}

void persian(QWidget& widget) {
    widget.setLayoutDirection(Qt::RightToLeft);
    inPersianFace(widget);
}

// Where Save as and printing to a file start: the folder last saved into, else the user's
// documents folder.
QString exportFolder() {
    const QSettings settings;
    const QString folder = settings.value(key(FolderKey)).toString();
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return folder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

// A path inside Persian text, kept in its own left-to-right order.
QString isolated(const QString& path) {
    return QChar(0x2066) + QDir::toNativeSeparators(path) + QChar(0x2069);
}

// Whether the user lets the existing file at `path` be replaced; no, unless they say yes.
bool confirmReplace(Window& window, const QString& path) {
    QMessageBox box(QMessageBox::Question, toQString(texts::SaveAsTitle),
                    toQString(texts::ReplaceQuestion).arg(isolated(path)),
                    QMessageBox::Yes | QMessageBox::No, &window);
    box.setObjectName(QStringLiteral("replaceQuestion"));
    box.setDefaultButton(QMessageBox::No);
    box.button(QMessageBox::Yes)->setText(toQString(texts::ReplaceText));
    box.button(QMessageBox::No)->setText(toQString(texts::CancelText));
    persian(box);
    return box.exec() == QMessageBox::Yes;
}

void showFailure(Window& window, std::string_view title, const QString& message) {
    auto* box =
        new QMessageBox(QMessageBox::Warning, toQString(title), message, QMessageBox::Ok, &window);
    box->setObjectName(QStringLiteral("exportFailure"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->button(QMessageBox::Ok)->setText(toQString(texts::OkText));
    persian(*box);
    box->open();
}

// The title block's project, drawing number and engineer, asked on the way to the file or the
// printer; nullopt when cancelled. Remembered only once the sheet is made.
std::optional<SheetHeading> askHeading(Window& window) {
    QDialog dialog(&window);
    dialog.setObjectName(QStringLiteral("sheetHeading"));
    dialog.setWindowTitle(toQString(texts::SheetDialogTitle));
    persian(dialog);
    auto* form = new QFormLayout(&dialog);
    const SheetHeading remembered = rememberedHeading();
    const auto field = [&](const char* name, std::string_view label, const QString& text) {
        auto* edit = new QLineEdit(text, &dialog);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setAccessibleName(toQString(label));
        edit->setMinimumWidth(280);
        form->addRow(toQString(label), edit);
        return edit;
    };
    QLineEdit* project = field("project", texts::ProjectLabel, remembered.project);
    QLineEdit* number = field("drawingNumber", texts::DrawingNumberLabel, remembered.drawingNumber);
    QLineEdit* engineer = field("engineer", texts::EngineerLabel, remembered.engineer);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(toQString(texts::OkText));
    buttons->button(QDialogButtonBox::Cancel)->setText(toQString(texts::CancelText));
    // A text that would not show whole on the sheet is said so here, before the sheet is made.
    auto* tooLong = new QLabel(&dialog);
    tooLong->setObjectName(QStringLiteral("tooLong"));
    tooLong->setWordWrap(true);
    tooLong->hide();
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&, tooLong] {
        const std::tuple<QLineEdit*, TitleBlockField, std::string_view> fields[] = {
            {project, TitleBlockField::Project, texts::ProjectLabel},
            {number, TitleBlockField::DrawingNumber, texts::DrawingNumberLabel},
            {engineer, TitleBlockField::Engineer, texts::EngineerLabel}};
        for (const auto& [edit, cell, label] : fields) {
            if (!fitsTitleBlock(cell, edit->text().trimmed())) {
                tooLong->setText(toQString(texts::TooLongForTitleBlock).arg(toQString(label)));
                tooLong->show();
                edit->setFocus(Qt::OtherFocusReason);
                edit->selectAll();
                return;
            }
        }
        dialog.accept();
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(tooLong);
    form->addRow(buttons);
    project->setFocus(Qt::OtherFocusReason);
    project->selectAll();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return SheetHeading{project->text().trimmed(), number->text().trimmed(),
                        engineer->text().trimmed()};
}

Sheet sheetOf(const Window& window, const Run& run, const SheetHeading& heading,
              const std::optional<DetailCheck>& check) {
    return {window.description(), run, window.palette(), heading, QDate::currentDate(), check};
}

// The check of the run's detail for a brace force, in the steel and with the electrode picked,
// made again on every edit; the check shown when the dialog is accepted, nullopt when it is
// cancelled. The inputs are remembered once accepted.
std::optional<DetailCheck> askCheck(Window& window, const Run& run) {
    QDialog dialog(&window);
    dialog.setObjectName(QStringLiteral("steelCheck"));
    dialog.setWindowTitle(toQString(texts::CheckTitle));
    persian(dialog);
    auto* layout = new QVBoxLayout(&dialog);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    const QSettings settings;

    auto* force = new QLineEdit(settings.value(key(ForceKey)).toString(), &dialog);
    force->setObjectName(QStringLiteral("force"));
    force->setAccessibleName(toQString(texts::ForceLabel));
    // A number reads left to right, as the angle's field has it.
    force->setLayoutDirection(Qt::LeftToRight);
    form->addRow(toQString(texts::ForceLabel), force);
    const auto picker = [&](const char* name, std::string_view label) {
        auto* box = new QComboBox(&dialog);
        box->setObjectName(QString::fromLatin1(name));
        box->setAccessibleName(toQString(label));
        form->addRow(toQString(label), box);
        return box;
    };
    QComboBox* steel = picker("steel", texts::SteelLabel);
    for (const Steel& s : Steels)
        steel->addItem(steelText(s), toQString(s.name));
    QComboBox* electrode = picker("electrode", texts::ElectrodeLabel);
    for (const Electrode& e : Electrodes)
        electrode->addItem(electrodeText(e), toQString(e.name));
    steel->setCurrentIndex(std::max(0, steel->findData(settings.value(key(SteelKey)))));
    electrode->setCurrentIndex(std::max(0, electrode->findData(settings.value(key(ElectrodeKey)))));

    auto* message = new QLabel(toQString(texts::BadForceMessage), &dialog);
    message->setObjectName(QStringLiteral("forceMessage"));
    message->setStyleSheet(QStringLiteral("color: #c00000"));
    layout->addWidget(message);

    auto* basis = new QLabel(&dialog);
    basis->setObjectName(QStringLiteral("basis"));
    basis->setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    layout->addWidget(basis);
    auto* table = new QTableWidget(0, 5, &dialog);
    table->setObjectName(QStringLiteral("limitStates"));
    table->setHorizontalHeaderLabels({toQString(texts::LimitStateHeading),
                                      toQString(texts::ClauseHeading), QStringLiteral("\u03c6"),
                                      toQString(texts::DesignStrengthHeading),
                                      toQString(texts::RatioHeading)});
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setFocusPolicy(Qt::NoFocus);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(table);
    const auto labelled = [&](const char* name) {
        auto* label = new QLabel(&dialog);
        label->setObjectName(QString::fromLatin1(name));
        label->setWordWrap(true);
        layout->addWidget(label);
        return label;
    };
    QLabel* governing = labelled("governing");
    QLabel* verdict = labelled("verdict");
    QLabel* notChecked = labelled("notChecked");
    notChecked->setTextFormat(Qt::PlainText);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setText(toQString(texts::OkText));
    buttons->button(QDialogButtonBox::Cancel)->setText(toQString(texts::CancelText));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);

    std::optional<DetailCheck> shown;
    const auto update = [&] {
        const QByteArray typed = force->text().toUtf8();
        const QByteArray separator = QLocale().decimalPoint().toUtf8();
        const std::optional<double> kilonewtons =
            readForce({typed.constData(), std::size_t(typed.size())},
                      {separator.constData(), std::size_t(separator.size())});
        const Materials materials{Steels[std::size_t(steel->currentIndex())],
                                  Electrodes[std::size_t(electrode->currentIndex())]};
        // Without a force the strengths still show; only the ratios and the verdict wait.
        const std::optional<DetailCheck> check =
            checkRun(run, materials,
                     kilonewtons ? std::optional<double>(*kilonewtons * NewtonsPerKilonewton)
                                 : std::nullopt);
        message->setVisible(!kilonewtons);
        ok->setEnabled(kilonewtons && check);
        shown = kilonewtons ? check : std::nullopt;
        if (!check)
            return;
        basis->setText(toQString(texts::BasisLabel) + QStringLiteral(": ") + toQString(CheckBasis) +
                       QStringLiteral(" \u2014 ") + shownSectionName(run.section));
        table->setRowCount(int(check->limitStates.size()));
        for (int r = 0; r < table->rowCount(); ++r) {
            const LimitStateCheck& state = check->limitStates[std::size_t(r)];
            const QString cells[] = {
                toQString(limitStatePersianName(state.state)), toQString(clauseOf(state.state)),
                QString::number(state.phi, 'f', 2), kilonewtonText(state.design),
                state.ratio ? ratioText(*state.ratio) : QStringLiteral("\u2014")};
            for (int c = 0; c < 5; ++c) {
                auto* item = new QTableWidgetItem(cells[c]);
                item->setTextAlignment(c == 0
                                           ? Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter
                                           : Qt::AlignCenter);
                QFont face = table->font();
                face.setBold(state.state == check->governing);
                item->setFont(face);
                table->setItem(r, c, item);
            }
        }
        governing->setText(toQString(texts::GoverningLabel) + QStringLiteral(": ") +
                           toQString(limitStatePersianName(check->governing)));
        verdict->setText(check->passes ? toQString(texts::VerdictLabel) + QStringLiteral(": ") +
                                             verdictText(*check)
                                       : QString());
        verdict->setVisible(check->passes.has_value());
        QStringList items{toQString(texts::NotCheckedLabel) + u':'};
        for (const NotChecked& item : check->notChecked)
            items << QStringLiteral("\u2022 ") + toQString(item.persian);
        notChecked->setText(items.join(u'\n'));
    };
    QObject::connect(force, &QLineEdit::textChanged, &dialog, update);
    QObject::connect(steel, &QComboBox::currentIndexChanged, &dialog, update);
    QObject::connect(electrode, &QComboBox::currentIndexChanged, &dialog, update);
    update();

    // As wide as the table with its longest names, and as tall as its rows: nothing scrolls, and
    // the texts under it wrap at its width.
    dialog.ensurePolished();
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    int width = 2 * table->frameWidth();
    for (int c = 0; c < table->columnCount(); ++c) {
        // A little air beside the longest text of each column.
        table->setColumnWidth(c, table->columnWidth(c) + 8);
        width += table->columnWidth(c);
    }
    int height = 2 * table->frameWidth() + table->horizontalHeader()->sizeHint().height();
    for (int r = 0; r < table->rowCount(); ++r)
        height += table->rowHeight(r);
    table->setFixedSize(width, height);
    for (QLabel* label : {governing, verdict, notChecked})
        label->setFixedWidth(table->width());
    layout->setSizeConstraint(QLayout::SetFixedSize);

    force->setFocus(Qt::OtherFocusReason);
    force->selectAll();
    if (dialog.exec() != QDialog::Accepted || !shown)
        return std::nullopt;
    QSettings remembered;
    remembered.setValue(key(ForceKey), force->text().trimmed());
    remembered.setValue(key(SteelKey), steel->currentData());
    remembered.setValue(key(ElectrodeKey), electrode->currentData());
    return shown;
}

bool printSheet(Window& window, const Run& run, QPrinter& printer, const SheetHeading& heading,
                const std::optional<DetailCheck>& check) {
    // A sheet printed to a file says what a saved one says.
    printer.setDocName(sheetTitle(run));
    printer.setCreator(sheetCreator());
    QPainter painter;
    if (!painter.begin(&printer)) {
        showFailure(window, texts::PrintFailedTitle, toQString(texts::PrintFailedMessage));
        return false;
    }
    paintSheet(painter, printer, sheetOf(window, run, heading, check));
    return painter.end();
}

class Commands : public QObject {
    Q_OBJECT
public:
    explicit Commands(Window& window)
        : QObject(&window)
        , window_(window) {
        setObjectName(QString::fromUtf16(CommandsName));
        print_ = command(texts::PrintCommand, QKeySequence::Print, &Commands::print);
        saveAs_ = command(texts::SaveAsCommand, QKeySequence::Save, &Commands::saveAs);
        copy_ = command(texts::CopyResultsCommand, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
                        &Commands::copy);
        check_ = command(texts::CheckCommand, QKeySequence(), &Commands::check);
        window.installEventFilter(this);
        // Every place the focus can be offers the commands: the text boxes below their own
        // editing commands, the list and the buttons as the window's menu.
        for (QLineEdit* edit : window.findChildren<QLineEdit*>())
            edit->installEventFilter(this);
        for (ListBox* list : window.findChildren<ListBox*>())
            list->installEventFilter(this);
        record(std::nullopt);
    }

    const Run* run() const { return run_ ? &*run_ : nullptr; }
    QList<QAction*> actions() const { return {print_, saveAs_, copy_, check_}; }
    const DetailCheck* lastCheck() const { return checked_ ? &*checked_ : nullptr; }
    QMenu* menu() const { return menu_; }

    void record(const std::optional<Run>& run) {
        run_ = run;
        // A check belongs to the detail it was made for; another press makes another detail.
        checked_.reset();
        for (QAction* action : actions())
            action->setEnabled(run_.has_value());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::KeyPress)
            return menuKey(*static_cast<QKeyEvent*>(event));
        if (watched == &window_ && event->type() == QEvent::WindowActivate && !notice_.isEmpty())
            // After the activation has given the focus back.
            QMetaObject::invokeMethod(
                this, [this] { showNotice(std::exchange(notice_, QString())); },
                Qt::QueuedConnection);
        if (event->type() != QEvent::ContextMenu)
            return false;
        auto* request = static_cast<QContextMenuEvent*>(event);
        if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
            // As the text box opens its own menu, with the commands after a separator.
            QMenu* menu = edit->createStandardContextMenu();
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->setObjectName(QStringLiteral("textBoxMenu"));
            menu->addSeparator();
            addCommands(*menu);
            menu->popup(request->globalPos());
            return true;
        }
        if (watched != &window_ && !qobject_cast<ListBox*>(watched))
            return false;
        // A text box declines the event only where it has been given no menu of its own.
        QWidget* from = request->reason() == QContextMenuEvent::Mouse
                            ? window_.childAt(request->pos())
                            : QApplication::focusWidget();
        for (QWidget* w = from; watched == &window_ && w && w != &window_; w = w->parentWidget()) {
            if (qobject_cast<QLineEdit*>(w))
                return false;
        }
        contextMenu()->popup(request->globalPos());
        return true;
    }

private:
    // The menu key and Shift+F10 ask the focused control for its menu where the platform does
    // not. Where it does, the menu it opened has the keyboard and this key never arrives here.
    bool menuKey(const QKeyEvent& key) {
        const bool menu = key.key() == Qt::Key_Menu && key.modifiers() == Qt::NoModifier;
        const bool shiftF10 = key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier;
        if (!menu && !shiftF10)
            return false;
        QWidget* focus = QApplication::focusWidget();
        if (!focus || focus->window() != &window_)
            focus = &window_;
        const QPoint at = focus->rect().center();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, at, focus->mapToGlobal(at),
                                  key.modifiers());
        QApplication::sendEvent(focus, &request);
        return true;
    }

    QAction* command(std::string_view text, const QKeySequence& keys, void (Commands::*handler)()) {
        auto* action = new QAction(toQString(text), this);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        // No mnemonic: it would need a Persian keyboard layout, and the keys are shown instead.
        connect(action, &QAction::triggered, this, handler);
        window_.addAction(action);
        return action;
    }

    QMenu* contextMenu() {
        if (!menu_) {
            menu_ = new QMenu(&window_);
            menu_->setObjectName(QStringLiteral("commandMenu"));
            menu_->setAccessibleName(toQString(texts::CommandsMenuName));
            persian(*menu_);
            addCommands(*menu_);
            // The window's help, where it has one, with its key beside it.
            for (QAction* help : window_.actions()) {
                if (help->objectName() == QLatin1String("helpCommand")) {
                    menu_->addSeparator();
                    menu_->addAction(help);
                }
            }
        }
        return menu_;
    }

    // The exports, then the check apart from them: it asks before it gives anything.
    void addCommands(QMenu& menu) const {
        menu.addActions({print_, saveAs_, copy_});
        menu.addSeparator();
        menu.addAction(check_);
    }

    void print();
    void saveAs();
    void copy();
    void check();
    // A word on what a command did, by the focused control.
    void announce(const QString& text);
    void showNotice(const QString& text);

    Window& window_;
    std::optional<Run> run_;
    QAction* print_ = nullptr;
    QAction* saveAs_ = nullptr;
    QAction* copy_ = nullptr;
    QAction* check_ = nullptr;
    std::optional<DetailCheck> checked_; // the check made for run_, which the sheet shows
    QMenu* menu_ = nullptr;
    QString notice_; // said once the window is active again
};

Commands* commandsOf(const Window& window) {
    return window.findChild<Commands*>(QString::fromUtf16(CommandsName),
                                       Qt::FindDirectChildrenOnly);
}

void Commands::print() {
    if (!run_)
        return;
    // The dialogs run their own event loops; the run they print is the one asked for.
    const Run run = *run_;
    const std::optional<DetailCheck> checked = checked_;
    const QPointer<Window> window(&window_);
    const std::optional<SheetHeading> heading = askHeading(window_);
    if (!heading || !window)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(sheetPageLayout());
    const QString fileName = suggestedFileName(run, ExportFormat::Pdf);
    printer.setDocName(QFileInfo(fileName).completeBaseName());
    // Without a printer the dialog offers a PDF file, named as Save as would name it.
    const bool noPrinter = QPrinterInfo::availablePrinters().isEmpty();
    if (noPrinter)
        printer.setOutputFileName(QDir(exportFolder()).filePath(fileName));
#ifdef Q_OS_WIN
    // Windows' print dialog offers its printers alone, never a file: without a printer the file
    // is asked for as Save as asks for it.
    const bool asksForFile = noPrinter;
#else
    const bool asksForFile = false;
#endif
    if (asksForFile) {
        const QString path =
            QFileDialog::getSaveFileName(&window_, toQString(texts::SaveAsTitle),
                                         printer.outputFileName(), filterOf(ExportFormat::Pdf));
        if (path.isEmpty() || !window)
            return;
        printer.setOutputFileName(path);
    } else {
        QPrintDialog dialog(&printer, &window_);
        if (dialog.exec() != QDialog::Accepted || !window)
            return;
    }
    if (!printSheet(window_, run, printer, *heading, checked))
        return;
    rememberHeading(*heading);
    if (!printer.outputFileName().isEmpty())
        announce(toQString(texts::SavedNotice)
                     .arg(isolated(QFileInfo(printer.outputFileName()).fileName())));
}

void Commands::saveAs() {
    if (!run_)
        return;
    const Run run = *run_;
    const std::optional<DetailCheck> checked = checked_;
    const QPointer<Window> window(&window_);
    QSettings settings;
    ExportFormat format =
        formatOfPath(u'.' + settings.value(key(FormatKey)).toString()).value_or(ExportFormat::Pdf);

    QFileDialog dialog(&window_, toQString(texts::SaveAsTitle), exportFolder());
    dialog.setObjectName(QStringLiteral("saveAs"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const ExportFormat f : ExportFormats)
        filters << filterOf(f);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filterOf(format));
    dialog.setDefaultSuffix(extensionOf(format));
    dialog.selectFile(suggestedFileName(run, format));
    // Wide enough for the names, sizes and dates of the files to show whole.
    dialog.resize(dialog.sizeHint().expandedTo(QSize(880, 540)));
    // Another filter renames the file it would write, where the name still ends in one of the
    // formats' extensions.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &filters](const QString& f) {
        const qsizetype index = filters.indexOf(f);
        if (index < 0)
            return;
        const QString extension = extensionOf(ExportFormats[std::size_t(index)]);
        dialog.setDefaultSuffix(extension);
        // In the folder the name was typed into, which need not be the one the dialog shows.
        const QFileInfo current(dialog.selectedFiles().value(0));
        if (!current.filePath().isEmpty() && formatOfPath(current.filePath()))
            dialog.selectFile(
                current.dir().filePath(current.completeBaseName() + u'.' + extension));
    });
    if (dialog.exec() != QDialog::Accepted || !window || dialog.selectedFiles().isEmpty())
        return;
    const qsizetype chosen = filters.indexOf(dialog.selectedNameFilter());
    if (chosen >= 0)
        format = ExportFormats[std::size_t(chosen)];
    const QString selected = dialog.selectedFiles().constFirst();
    const ExportTarget target = exportTarget(selected, format);
    // The dialog asked about the name as typed; a file under the name it gets is replaced only
    // once the user says so too.
    if (target.path != selected && QFileInfo::exists(target.path) &&
        !confirmReplace(window_, target.path))
        return;

    SheetHeading heading;
    if (target.format == ExportFormat::Pdf) {
        const std::optional<SheetHeading> asked = askHeading(window_);
        if (!asked || !window)
            return;
        heading = *asked;
    }
    // The folder, the format and the title block are the next save's only once a file was
    // written: a cancelled or failed save leaves them as they were.
    if (!writeRun(window_, run, target.path, target.format, heading, checked))
        return;
    settings.setValue(key(FolderKey), QFileInfo(target.path).absolutePath());
    settings.setValue(key(FormatKey), extensionOf(target.format));
    if (target.format == ExportFormat::Pdf)
        rememberHeading(heading);
    announce(toQString(texts::SavedNotice).arg(isolated(QFileInfo(target.path).fileName())));
}

void Commands::copy() {
    if (!run_)
        return;
    QGuiApplication::clipboard()->setMimeData(resultsMimeData(*run_));
    announce(toQString(texts::CopiedNotice));
}

void Commands::check() {
    if (!run_)
        return;
    const Run run = *run_;
    const QPointer<Window> window(&window_);
    std::optional<DetailCheck> made = askCheck(window_, run);
    // The dialog is modal: no press comes in the meantime, the run is still the one checked.
    if (made && window)
        checked_ = std::move(made);
}

void Commands::announce(const QString& text) {
    // A dialog's closing would take the tooltip with it: it waits until the window is active
    // again and has given the focus back.
    const QWidget* modal = QApplication::activeModalWidget();
    if (!window_.isActiveWindow() || (modal && modal != &window_)) {
        notice_ = text;
        return;
    }
    showNotice(text);
}

void Commands::showNotice(const QString& text) {
    // Where the user is looking: by the control that has the focus, usually the run button. A
    // tooltip takes no focus and goes by itself.
    QWidget* at = QApplication::focusWidget();
    if (!at || at->window() != &window_)
        at = &window_;
    QToolTip::showText(at->mapToGlobal(QPoint(at->width() / 2, 0)), text, at);
}

} // namespace

void attachCommands(Window& window) {
    if (!commandsOf(window))
        new Commands(window);
}

void recordRun(Window& window, const std::optional<Run>& run) {
    if (Commands* commands = commandsOf(window))
        commands->record(run);
}

const Run* lastRun(const Window& window) {
    const Commands* commands = commandsOf(window);
    return commands ? commands->run() : nullptr;
}

QList<QAction*> commandActions(const Window& window) {
    const Commands* commands = commandsOf(window);
    return commands ? commands->actions() : QList<QAction*>();
}

QMenu* commandMenu(const Window& window) {
    const Commands* commands = commandsOf(window);
    return commands ? commands->menu() : nullptr;
}

const DetailCheck* lastCheck(const Window& window) {
    const Commands* commands = commandsOf(window);
    return commands ? commands->lastCheck() : nullptr;
}

bool writeRun(Window& window, const Run& run, const QString& path, ExportFormat format,
              const SheetHeading& heading, const std::optional<DetailCheck>& check) {
    const std::optional<WriteFailure> failure =
        writeWhole(path, exportBytes(format, sheetOf(window, run, heading, check)));
    if (!failure)
        return true;
    showFailure(window, texts::SaveFailedTitle,
                toQString(texts::SaveFailedMessage).arg(isolated(path)) + u'\n' +
                    failureText(*failure));
    return false;
}

SheetHeading rememberedHeading() {
    const QSettings settings;
    return {settings.value(key(ProjectKey)).toString(),
            settings.value(key(DrawingNumberKey)).toString(),
            settings.value(key(EngineerKey)).toString()};
}

void rememberHeading(const SheetHeading& heading) {
    QSettings settings;
    settings.setValue(key(ProjectKey), heading.project);
    settings.setValue(key(DrawingNumberKey), heading.drawingNumber);
    settings.setValue(key(EngineerKey), heading.engineer);
}

} // namespace gusset

#include "commands.moc"
