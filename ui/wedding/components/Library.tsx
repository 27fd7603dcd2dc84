// The left panel: its heading, the four tabs and the open tab's content.
import type { WeddingTab } from '../state';
import type { Wedding } from '../useWedding';
import { BackgroundTab } from './BackgroundTab';
import { BordersTab } from './BordersTab';
import { OrnamentsTab } from './OrnamentsTab';
import { TextsTab } from './TextsTab';
import type { Pickers } from './FilePickers';

const tabs: readonly { id: WeddingTab; label: string }[] = [
  { id: 'textes', label: 'Textes' },
  { id: 'bordures', label: 'Bordures' },
  { id: 'fond', label: 'Fond' },
  { id: 'ornements', label: 'Décor' },
];

export function Library({ wedding, pickers }: { wedding: Wedding; pickers: Pickers }) {
  const { state, actions } = wedding;
  const tab = state.libraryTab;
  return (
    <aside className="wedding-library">
      <div className="wedding-sidebar-heading">
        CRÉER VOTRE FAIRE-PART
        <p>Modifiez le contenu et la décoration.</p>
      </div>
      <div className="wedding-tabs">
        {tabs.map((t) => (
          <button key={t.id} type="button" className={tab === t.id ? 'active' : undefined} onClick={() => actions.setSettings({ libraryTab: t.id })}>
            {t.label}
          </button>
        ))}
      </div>
      {tab === 'textes' ? <TextsTab wedding={wedding} /> : null}
      {tab === 'bordures' ? <BordersTab wedding={wedding} onImport={pickers.border} /> : null}
      {tab === 'fond' ? <BackgroundTab wedding={wedding} onImport={pickers.background} /> : null}
      {tab === 'ornements' ? <OrnamentsTab wedding={wedding} onImport={pickers.ornament} /> : null}
    </aside>
  );
}
