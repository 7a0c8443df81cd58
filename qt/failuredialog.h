#pragma once

#include "failurereport.h"

#include <QDialog>
#include <QUrl>

// The report of a switch that could not be made: what the player should know and do first,
// the technical details last and smaller, OK to dismiss it (Return and Escape alike), and a
// button that opens the game folder and changes nothing.
class FailureDialog : public QDialog
{
    Q_OBJECT

public:
    FailureDialog(const description::FailureReport &report, const QString &title,
                  QWidget *parent = nullptr);

private slots:
    void openGameFolder();

private:
    QUrl gameFolder_;
    QString gameFolderPath_;
};
