/*
 * Shows the local help pages in a frameless text browser that fills the window, and chooses the
 * page on every showing through TakeHelpPage. Because TakeHelpPage resets the data-base mode, each
 * showing uses up that request. The browser subclass replaces an HTML page that cannot be loaded
 * with a short note in the interface language that names the path it looked for.
 */
#include "shell/HelpUnit.h"

#include "platform/ui/InterfaceText.h"
#include "shell/CentreOnScreen.h"
#include "shell/HelpPage.h"
#include "state/TrainerState.h"

#include <QFile>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace kelto {

namespace {

// A browser that shows a short note instead of a blank page when a page of ours is missing.
class HelpBrowser final : public QTextBrowser {
public:
    HelpBrowser(const TrainerState& state, QWidget* parent) : QTextBrowser(parent), state_(state) {}

    QVariant loadResource(int type, const QUrl& name) override {
        QVariant resource = QTextBrowser::loadResource(type, name);
        // Images and other resource types pass through unchanged even when missing. Only an HTML
        // page that failed to load gets the note.
        if (type != QTextDocument::HtmlResource || resource.isValid())
            return resource;
        // A local file is named by its file-system path, and any other address by its full URL
        // text.
        const QString page = name.isLocalFile() ? name.toLocalFile() : name.toString();
        const QString note =
            InterfaceText(state_.InterfaceLanguage, "<h3>The help page cannot be found</h3>",
                          "<h3>Страница справки не найдена</h3>");
        // The path is HTML-escaped, so characters such as < or & in a folder name show as text
        // instead of being read as markup.
        return QString(note + QStringLiteral("<p>") + page.toHtmlEscaped() +
                       QStringLiteral("</p>"));
    }

private:
    const TrainerState& state_;
};

} // namespace

THelpForm::THelpForm(TrainerState& state, QWidget* parent)
    : QWidget(parent, Qt::Window), state_(state), browser_(new HelpBrowser(state, this)) {
    setWindowTitle(QStringLiteral(" Kelto  Help"));
    // This is the starting size only; the layout lets the browser follow any later resizing.
    resize(841, 573);
    browser_->setObjectName(QStringLiteral("browser"));
    browser_->setOpenExternalLinks(true);
    browser_->setFrameShape(QFrame::NoFrame);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
}

void THelpForm::showEvent(QShowEvent* event) {
    CentreOnScreen(*this);
    // The path goes through QFile::decodeName, so a folder name with non-ASCII bytes maps to the
    // same local file the program uses.
    const QUrl page =
        QUrl::fromLocalFile(QFile::decodeName(QByteArray::fromStdString(TakeHelpPage(state_))));
    // The same page again is read afresh: it may have been added or changed meanwhile.
    if (browser_->source() == page)
        browser_->reload();
    else
        browser_->setSource(page);
    QWidget::showEvent(event);
}

} // namespace kelto
