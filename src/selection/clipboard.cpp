// Cut, Copy, Paste, Delete and Crop on the floating selection. The clipboard is the program's
// own picture `picClipboard`; the desktop's clipboard is not used.
#include "app/frm_paint.h"

namespace pimbly {

void frmPaint::mnuCopy_Click() {
  Guarded([this] {
    picClipboard.AssignPicture(picSelect.Image);
    SetPasteEnabled(true);
  });
}

void frmPaint::mnuDelete_Click() {
  Guarded([this] {
    // The frame goes with the selection.
    ToggleSelectionFrame();
    picSelect.Visible = false;
    Surface& canvas = picPaint.Image;
    canvas.DrawMode = kCopyPen;
    canvas.DrawStyle = intBorderStyle;
    // A selection still in place leaves white where it was taken from; a dragged one cut its
    // hole when it was lifted, and a pasted or transformed one has none.
    if (blnSelectionInPlace) {
      const int32_t style = canvas.DrawStyle;
      canvas.DrawStyle = kInvisible;
      canvas.FilledBox(picSelect.Left, picSelect.Top, picSelect.Left + picSelect.Width,
                       picSelect.Top + picSelect.Height, picPaint.BackColor);
      canvas.DrawStyle = style;
    }
    platform_.SetFocus(picPaint);
    SetSelectionCommandsEnabled(false);
    SetImageBuffer();
    if (ZoomPic.Visible) {
      RedrawZoom();
      Picture33.Visible = false;
    }
  });
}

void frmPaint::mnuCut_Click() {
  mnuDelete_Click();
  mnuCopy_Click();
}

void frmPaint::mnuPaste_Click() {
  Guarded([this] {
    picPaint_DblClick();
    if (picSelect.Visible && !blnSelectionInPlace) CommitSelection();
    SetSelectionPicture(picClipboard.Image);
    picPaint.Image.DrawStyle = kDot;
    blnSelectionInPlace = false;
    picPaint.Image.DrawMode = kXorPen;
    picPaint.Image.DrawWidth = 1;
    picSelect.Left = 0;
    picSelect.Top = 0;
    picSelect.Visible = true;
    ToggleSelectionFrame();
    // The toolbox shows the Select tool as chosen, with its hint and pointer, since only it
    // can move what was pasted.
    if (CurrentTool() != ToolId::Select) {
      SelectTool(ToolIndex(ToolId::Select));
      platform_.SetFocus(*optTools[ToolIndex(ToolId::Select)]);
    }
    SetSelectionCommandsEnabled(true);
    if (ZoomPic.Visible) {
      ShowSelectionProxy();
      Picture33.Image.PaintPicture(picClipboard.Image, 0, 0, Picture33.Image.Width(),
                                   Picture33.Image.Height(), 0, 0, picClipboard.Image.Width(),
                                   picClipboard.Image.Height());
      RedrawZoom();
    }
  });
}

void frmPaint::mnuCrop_Click() {
  Guarded([this] {
    picSelect.Visible = false;
    picPaint.AssignPicture(picSelect.Image);
    picPaint_Resize();
    SetImageBuffer();
    Form_Resize();
    AdjustPaintResizeBox();
    SetSelectionCommandsEnabled(false);
  });
}

}  // namespace pimbly
