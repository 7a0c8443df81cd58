#include "windowcontrols.h"

#include "creditsframe.h"
#include "mainwindow.h"
#include "resource.h"
#include "windowsstrings.h"

#include <commctrl.h>

#include <algorithm>
#include <iterator>
#include <string_view>

namespace {

using description::Kind;
using description::Role;

const wchar_t *classFor(Kind kind)
{
    switch (kind) {
    case Kind::PushButton:
        return WC_BUTTONW;
    case Kind::PictureBox:
        return CreditsFrame::windowClass;
    case Kind::Label:
    case Kind::Image:
        break;
    case Kind::ScrollingLabel:
        return nullptr; // drawn by its frame
    }
    return WC_STATICW;
}

DWORD styleFor(const description::Control &row)
{
    DWORD style = WS_CHILD | WS_VISIBLE;
    switch (row.kind) {
    case Kind::PushButton:
        return style | WS_TABSTOP | BS_PUSHBUTTON | BS_MULTILINE | BS_CENTER | BS_VCENTER;
    case Kind::PictureBox:
        return style | WS_TABSTOP | WS_CLIPCHILDREN;
    case Kind::Image:
        return style | SS_OWNERDRAW;
    case Kind::Label:
    case Kind::ScrollingLabel:
        break;
    }
    // Static text wraps at word boundaries by itself; & is no access key here.
    return style | SS_NOPREFIX |
           (row.alignment == description::Alignment::Centre ? SS_CENTER : SS_LEFT);
}

// A control's window text is also its name to a screen reader.
std::string_view windowTextOf(const description::Control &row)
{
    // The frame draws the credits, which have no window of their own: it is known by their
    // text.
    if (row.kind == Kind::PictureBox)
        return description::control(Role::Credits).text;
    return row.text.empty() ? row.accessibleName : row.text;
}

} // namespace

WindowControls::~WindowControls()
{
    for (const auto &[wanted, font] : controlFonts_)
        DeleteObject(font);
    if (picture_ != nullptr)
        DeleteObject(picture_);
}

void WindowControls::create(HWND window, int dpi)
{
    window_ = window;
    picture_ = static_cast<HBITMAP>(LoadImageW(instance_, MAKEINTRESOURCEW(IDB_PLIMO), // NOLINT
                                               IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    // The dialog manager tabs through the controls that take the focus in their z-order, and
    // screen readers read every control in it, the labels too. Each new control goes below
    // its siblings: made in the keyboard's order, they stand in it from the start.
    for (const Role role : description::keyboardOrder()) {
        make(description::control(role), dpi);
        for (const Role inside : description::keyboardOrder(role))
            make(description::control(inside), dpi);
    }
}

// Each control is made where it stays, with the text it keeps: every move or rename after its
// creation is another round of messages before the window can be shown.
void WindowControls::make(const description::Control &row, int dpi)
{
    if (classFor(row.kind) == nullptr)
        return;
    HWND parent = row.parent ? of(*row.parent) : window_;
    const twips::Rect rect = twips::toPixels(row.rect, dpi);
    HWND made =
        CreateWindowExW(row.kind == Kind::PictureBox ? WS_EX_CLIENTEDGE : 0, classFor(row.kind),
                        switching::wideFromUtf8(windowTextOf(row)).c_str(), styleFor(row),
                        rect.left, rect.top, rect.width, rect.height, parent,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(idFor(row.role))), // NOLINT
                        instance_, nullptr);
    controls_.at(static_cast<std::size_t>(row.role)) = made;
}

void WindowControls::setFonts(int dpi)
{
    // The old fonts go only once no control draws with them any more.
    std::vector<FontMade> old = std::exchange(controlFonts_, {});
    for (const description::Control &row : description::controls()) {
        HWND control = of(row.role);
        if (control == nullptr)
            continue;
        const description::Font &wanted = description::fontOf(row);
        auto made = std::ranges::find(controlFonts_, &wanted, &FontMade::first);
        if (made == controlFonts_.end()) {
            controlFonts_.emplace_back(&wanted, fonts_.make(wanted, dpi));
            made = std::prev(controlFonts_.end());
        }
        // Before the window is first shown nothing has been drawn that would need drawing again.
        SendMessageW(control, WM_SETFONT,
                     reinterpret_cast<WPARAM>(made->second), // NOLINT(*-reinterpret-cast)
                     IsWindowVisible(window_));
    }
    for (const auto &[wanted, font] : old)
        DeleteObject(font);
}

void WindowControls::layOut(int dpi)
{
    for (const description::Control &row : description::controls()) {
        if (of(row.role) == nullptr)
            continue;
        const twips::Rect rect = twips::toPixels(row.rect, dpi);
        // The old pixels, drawn at another size, are never copied to the new place.
        SetWindowPos(of(row.role), nullptr, rect.left, rect.top, rect.width, rect.height,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
    }
}

// The names and descriptions beyond the controls' texts go to the accessibility service, and
// that needs COM: both wait until a screen reader or another such client first asks the
// window about itself. Where the service took a name of none, the next question tries again;
// the controls keep the names their texts give meanwhile.
void WindowControls::annotate()
{
    if (annotated_ || annotationTries_ == 0)
        return;
    --annotationTries_;
    bool taken = true;
    for (const description::Control &row : description::controls()) {
        HWND control = of(row.role);
        if (row.kind == Kind::PictureBox)
            // What the frame is, its own name, describes it.
            taken = names_.name(control, description::control(Role::Credits).text,
                                row.accessibleName) &&
                    taken;
        else if (control != nullptr &&
                 (!row.accessibleName.empty() || !row.accessibleDescription.empty()))
            taken = names_.name(control, row.accessibleName, row.accessibleDescription) && taken;
    }
    annotated_ = taken;
}

void WindowControls::sendToEach(UINT message, WPARAM wParam, LPARAM lParam) const
{
    for (HWND control : controls_)
        if (control != nullptr)
            SendMessageW(control, message, wParam, lParam);
}

void WindowControls::drawPicture(const DRAWITEMSTRUCT &item) const
{
    BITMAP size{};
    GetObjectW(picture_, sizeof size, &size);
    HDC source = CreateCompatibleDC(item.hDC);
    HGDIOBJ previous = SelectObject(source, picture_);
    // At 96 dpi one to one; at any other the picture grows with the control, its pixels
    // repeated rather than blended, as Qt scales it on a high-density screen.
    SetStretchBltMode(item.hDC, COLORONCOLOR);
    StretchBlt(item.hDC, item.rcItem.left, item.rcItem.top, item.rcItem.right - item.rcItem.left,
               item.rcItem.bottom - item.rcItem.top, source, 0, 0, size.bmWidth, size.bmHeight,
               SRCCOPY);
    SelectObject(source, previous);
    DeleteDC(source);
}

const description::Control *WindowControls::rowFor(HWND control) const
{
    for (const description::Control &row : description::controls())
        if (of(row.role) == control)
            return &row;
    return nullptr;
}
