#pragma once

#include "creditslabel.h"
#include "soundfolders.h"
#include "wrappingbutton.h"

#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <QWidget>

// The program's one window. The controls are created in this order; their names are the
// names the window is known by (object names, accessibility, tests).
class ZedorArava : public QWidget
{
    Q_OBJECT

public:
    // appFolder is where the three sound folders are looked for: by default the folder of
    // the running executable, asked afresh every time.
    explicit ZedorArava(switching::AppFolderQuery appFolder = executableFolder(),
                        QWidget *parent = nullptr);

    static switching::AppFolderQuery executableFolder();

    void Form_Load();
    void tmrScroll_Timer();
    void Enablecmd_Click();
    void Disablecmd_Click();
    void Restore_Click();
    void Btnexit_Click();

protected:
    void changeEvent(QEvent *event) override;

private:
    void placeControls();
    void setTexts();
    void setColours();
    void takeMenuColour();
    void chainTabOrder();
    void connectHandlers();
    void reportFailure(const switching::SwitchResult &result);
    [[nodiscard]] float picHolderHeightInTwips() const;

    switching::AppFolderQuery appFolder_;

    QTimer *tmrScroll = new QTimer(this);
    QFrame *picHolder = new QFrame(this);
    QWidget *picHolderArea = new QWidget(picHolder);
    CreditsLabel *lblMsg = new CreditsLabel(picHolderArea);
    WrappingButton *Plimoalert = new WrappingButton(tr("Alert to desktop when plimo drops"), this);
    WrappingButton *Restore = new WrappingButton(tr("Restore all"), this);
    WrappingButton *Btnexit = new WrappingButton(tr("Exit"), this);
    WrappingButton *Disablecmd = new WrappingButton(tr("Enable only plimo sound"), this);
    WrappingButton *Enablecmd = new WrappingButton(tr("Disable all sounds"), this);
    QLabel *Label2 = new QLabel(this);
    QLabel *Image1 = new QLabel(this);
    QLabel *Label1 = new QLabel(this);
};
