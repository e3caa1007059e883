# Precompiled headers: each layer parses the Qt, standard and test-framework headers it uses
# everywhere once instead of in every file. Every file still includes what it uses; a build
# with -DVELMORA_PCH=OFF (and clang-tidy, which reads each file on its own) shows a missing one.

set(VELMORA_PCH_STD <algorithm> <array> <functional> <optional> <string> <string_view> <vector>)
set(VELMORA_PCH_CORE ${VELMORA_PCH_STD} <QByteArray> <QDir> <QFile> <QFileInfo> <QString> <QStringList>)
set(VELMORA_PCH_GUI ${VELMORA_PCH_CORE} <QCheckBox> <QDialog> <QGridLayout> <QGroupBox> <QHBoxLayout>
    <QLabel> <QLineEdit> <QPushButton> <QVBoxLayout> <QWidget>)
set(VELMORA_PCH_TESTS ${VELMORA_PCH_CORE} <QTemporaryDir> <gtest/gtest.h>)
set(VELMORA_PCH_GUI_TESTS ${VELMORA_PCH_GUI} <QTemporaryDir> <gtest/gtest.h>)

# velmora_precompile(TARGET LIST): the headers of the list VELMORA_PCH_<LIST> for TARGET.
function(velmora_precompile target list)
  if(VELMORA_PCH)
    target_precompile_headers(${target} PRIVATE ${VELMORA_PCH_${list}})
  endif()
endfunction()
