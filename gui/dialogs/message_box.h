// The message box's answer: the Result code (gui/gui.h) of the response
// that ended it, as ShowMessageBox returns it and the driver channel records
// it; Cancel, Close and closing the window all give ResultCancel.
#pragma once

int ResultOfResponse(int response);
