import { useRef } from 'react';
import type { Theme } from '../shell/theme';
import { exportDecoration } from './exportSteps';

export interface DecorationAppProps {
  active: boolean;
  theme: Theme;
  onTheme: () => void;
  onIdentity: () => void;
  onWedding: () => void;
}

export default function DecorationApp({ theme, onTheme, onIdentity, onWedding }: DecorationAppProps) {
  // Held for the top bar's "Exporter"; it brings the PDF writer's chunks and the encoder's worker
  // into the page build.
  useRef(exportDecoration);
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
