#pragma once
// What a screen reader is told of the controls we draw ourselves. Each gets a role from what
// it does: the picture and the magnified view are canvases, a control that takes a click is a
// button, a named control holding others is a group, a caption is a label. A control the model
// leaves unnamed (an etched frame, a sample line, the stamp's shadow) is decoration: it is
// kept out of the reader's way, as it is out of the keyboard's.
namespace pimbly::ui {

// Installs the factory Qt asks for the accessible side of every widget.
void InstallAccessibility();

}  // namespace pimbly::ui
