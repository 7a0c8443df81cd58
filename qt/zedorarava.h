#pragma once

#include "appfolder.h"
#include "control.h"
#include "switches.h"
#include "windowmodel.h"

#include <QWidget>

#include <array>
#include <cstddef>

class QPushButton;
class QTimer;
class CreditsLabel;

// The program's one window, built from its description. The object names of the window and
// its controls are the names it is known by (accessibility, tests).
class ZedorArava : public QWidget
{
    Q_OBJECT

public:
    // appFolder is where the three sound folders are looked for: by default the folder of
    // the running executable, asked once for every click.
    explicit ZedorArava(switching::AppFolderQuery appFolder = switching::applicationFolder,
                        QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void wakeCredits();

private:
    void createControls();
    QWidget *createControl(const description::Control &row, QWidget *parent);
    void chainTabOrder();
    void connectHandlers();
    void takeMenuColour();
    void followWatched();
    void drawCredits(const description::WindowModel::Credits &credits);
    void press(description::Role role);

    [[nodiscard]] QWidget *controlFor(description::Role role) const
    {
        return controls_.at(static_cast<std::size_t>(role));
    }
    [[nodiscard]] QPushButton *button(description::Role role) const;

    description::WindowModel model_;
    QTimer *scrollTimer_ = nullptr;
    QWidget *creditsArea_ = nullptr;
    CreditsLabel *credits_ = nullptr;
    std::array<QWidget *, 10> controls_{};
    QList<QWidget *> menuColoured_;
};
