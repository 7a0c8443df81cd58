#pragma once

#include <QString>
#include <QWidget>

#include <memory>

// The window a harness measures, by the mode on its command line: "window" is the program's
// own, with its fonts; "bare" an empty window of the same size, the anchor; "label" the bare
// window with one line of text, to show what any text at all costs.
std::unique_ptr<QWidget> makeBenchWindow(const QString &mode);

inline bool isAnchor(const QString &mode)
{
    return mode == u"bare" || mode == u"label";
}
