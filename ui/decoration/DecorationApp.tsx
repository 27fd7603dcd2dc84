// The decoration workspace: top bar, toolbar, the three columns, the hidden pickers, the help.
import { useMemo, useRef } from 'react';
import type { ExportFormat } from '../shell/exportCanvas';
import type { Theme } from '../shell/theme';
import { FilePickers, type FilePickersHandle } from './components/FilePickers';
import { Help } from './components/Help';
import { Inspector } from './components/Inspector/Inspector';
import { Library } from './components/Library/Library';
import { Stage } from './components/Stage';
import { Toolbar } from './components/Toolbar';
import { TopBar } from './components/TopBar';
import { useDecoration } from './useDecoration';

export interface DecorationAppProps {
  active: boolean;
  theme: Theme;
  onTheme: () => void;
  onIdentity: () => void;
  onWedding: () => void;
}

export default function DecorationApp({ active, theme, onTheme, onIdentity, onWedding }: DecorationAppProps) {
  const decoration = useDecoration(active);
  const { state, settings, actions } = decoration;
  const pickers = useRef<FilePickersHandle>(null);
  const pick = (name: Parameters<FilePickersHandle['open']>[0]) => () => pickers.current?.open(name);
  // Stable handlers, so that the bars are not drawn again at every edit of the page.
  const bars = useMemo(
    () => ({
      onProjectName: (projectName: string) => actions.setSettings({ projectName }),
      onOpen: pick('project'),
      onSave: () => void actions.saveProject(),
      onExport: () => void actions.exportPage(),
      onAddPhoto: pick('photos'),
      onAddDecoration: pick('decorations'),
      onExportFormat: (exportFormat: ExportFormat) => actions.setSettings({ exportFormat }),
      onHelp: () => actions.setSettings({ helpOpen: true }),
    }),
    // `pick` only reads the pickers' ref.
    [actions],
  );

  return (
    <div className="app">
      <TopBar
        theme={theme}
        onTheme={onTheme}
        onIdentity={onIdentity}
        onWedding={onWedding}
        projectName={settings.projectName}
        onProjectName={bars.onProjectName}
        busy={state.busy}
        onNew={actions.newProject}
        onOpen={bars.onOpen}
        onSave={bars.onSave}
        onExport={bars.onExport}
      />
      <Toolbar
        pageLabel={state.doc.page.label}
        orientation={state.doc.orientation}
        exportFormat={settings.exportFormat}
        canUndo={decoration.canUndo}
        canRedo={decoration.canRedo}
        onAddPhoto={bars.onAddPhoto}
        onAddDecoration={bars.onAddDecoration}
        run={actions.run}
        onFormat={actions.changeFormat}
        onOrientation={actions.changeOrientation}
        onExportFormat={bars.onExportFormat}
        onUndo={actions.undo}
        onRedo={actions.redo}
        onHelp={bars.onHelp}
      />
      <div className="workspace">
        <Library
          state={state}
          settings={settings}
          actions={actions}
          onPickCustomFrame={pick('customFrame')}
          onPickDecorations={pick('decorations')}
        />
        <Stage decoration={decoration} onAddPhoto={pick('photos')} />
        <Inspector state={state} actions={actions} />
      </div>
      <FilePickers
        ref={pickers}
        onCustomFrame={(file) => void actions.importCustomFrame(file)}
        onPhotos={(files) => void actions.importPhotos(files)}
        onDecorations={(files) => void actions.importDecorations(files)}
        onProject={(file) => void actions.openProject(file)}
      />
      {settings.helpOpen ? <Help onClose={() => actions.setSettings({ helpOpen: false })} /> : null}
    </div>
  );
}
