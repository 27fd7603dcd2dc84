// The left column: the library's three tabs.
import type { DecorationState } from '../../state';
import type { DecorationActions, DecorationTab, ScreenSettings } from '../../useDecoration';
import { BackgroundTab } from './BackgroundTab';
import { DecorationsTab } from './DecorationsTab';
import { FramesTab } from './FramesTab';

const tabs: readonly { id: DecorationTab; label: string }[] = [
  { id: 'cadres', label: 'Cadres' },
  { id: 'decorations', label: 'Décorations' },
  { id: 'fond', label: 'Fond' },
];

interface Props {
  state: DecorationState;
  settings: ScreenSettings;
  actions: DecorationActions;
  onPickCustomFrame(): void;
  onPickDecorations(): void;
}

export function Library({ state, settings, actions, onPickCustomFrame, onPickDecorations }: Props) {
  return (
    <aside className="sidebar">
      <div className="sidebar-title">
        BIBLIOTHÈQUE
        <p>Une touche personnelle pour chaque photo.</p>
      </div>
      <div className="tabs">
        {tabs.map((tab) => (
          <button
            key={tab.id}
            type="button"
            className={settings.sidebarTab === tab.id ? 'active' : undefined}
            onClick={() => actions.setSettings({ sidebarTab: tab.id })}
          >
            {tab.label}
          </button>
        ))}
      </div>
      {settings.sidebarTab === 'cadres' ? (
        <FramesTab
          state={state}
          category={settings.frameCategory}
          search={settings.frameSearch}
          actions={actions}
          onPickCustomFrame={onPickCustomFrame}
        />
      ) : null}
      {settings.sidebarTab === 'decorations' ? (
        <DecorationsTab onCorner={(src) => void actions.addCorner(src)} onImport={onPickDecorations} />
      ) : null}
      {settings.sidebarTab === 'fond' ? (
        <BackgroundTab
          background={state.doc.background}
          onColor={actions.setBackground}
          onIllustrated={() => actions.run('illustratedBackground')}
        />
      ) : null}
      <p className="sidebar-footer">✦ Les cadres et les images restent disponibles sans Internet.</p>
    </aside>
  );
}
