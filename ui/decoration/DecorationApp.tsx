import type { Theme } from '../shell/theme';

export interface DecorationAppProps {
  active: boolean;
  theme: Theme;
  onTheme: () => void;
  onIdentity: () => void;
  onWedding: () => void;
}

export default function DecorationApp({ theme, onTheme, onIdentity, onWedding }: DecorationAppProps) {
  return (
    <div className="app">
      <header className="topbar">
        <div className="brand">Kadrelle</div>
        <button type="button" className="identity-entry" onClick={onIdentity}>
          ▦ Photos d’identité
        </button>
        <button type="button" className="identity-entry" onClick={onWedding}>
          ❀ Faire-part mariage
        </button>
        <div className="top-actions">
          <button type="button" className="ghost" title="Mode clair ou sombre" onClick={onTheme}>
            {theme === 'light' ? '☾ Sombre' : '☀ Jour'}
          </button>
        </div>
      </header>
    </div>
  );
}
